// The options record: any 1469 bytes decode, encode back byte for byte, and load from a file
// of any length without a crash.
#include <cstring>

#include "FuzzDir.h"
#include "engine/text/FileError.h"
#include "settings/OptionsCodec.h"
#include "settings/OptionsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    if (size >= kOptionsSize) {
        const Options options = DecodeOptions(data);
        const OptionsBytes again = EncodeOptions(options);
        if (std::memcmp(again.data(), data, kOptionsSize) != 0) __builtin_trap();
    }
    const FuzzDir& dir = FuzzDir::Get();
    OptionsFile file(Options{}, dir.Write("options.cfg", data, size));
    try {
        file.Load();
    } catch (const FileError&) {
    }
    return 0;
}
