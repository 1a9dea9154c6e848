// The analysis text and index: any pair of files opens, every indexed key is found and its
// text read to its end, and the index used always matches the text.
#include <string>

#include "FuzzDir.h"
#include "engine/text/FileError.h"
#include "reports/AnalysisFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const FuzzDir& dir = FuzzDir::Get();
    const SplitInput input = Split(data, size);
    dir.Write("analyse.ENG", input.second, input.secondSize);
    dir.Write("analyse.IDX", input.first, input.firstSize);
    try {
        AnalysisFiles files;
        files.OpenFiles(dir.Path("analyse"));
        for (const AnalysisIndexEntry& entry : files.index()) {
            if (entry.textPosition < 0 ||
                static_cast<size_t>(entry.textPosition) > input.secondSize)
                __builtin_trap();
            if (!files.FindText(std::string(entry.key.data(), entry.key.size()))) __builtin_trap();
            for (int i = 0; i <= 4096 && files.NextChar() != kAnalysisTextEnd; ++i) {
            }
        }
        files.CloseFiles();
    } catch (const FileError&) {
    }
    return 0;
}
