/*
 * Builds dBASE III table images in memory and manages the temporary directories the table tests
 * write them to. MakeDbf lays out a header with little-endian counts and lengths, one 32-byte
 * descriptor per field, a 0x0D terminator, the records and a closing 0x1A. The SetUint16At,
 * SetUint32At and Uint32At helpers use the same byte order, so tests can damage or inspect the
 * header fields of such an image. TempDir makes a unique directory when constructed, writes and
 * reads whole files in it in binary mode, and removes the tree when destroyed.
 */
#include "DbfFixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmora::testing {

// The low byte goes first, and the caller must keep offset + 1 inside bytes because operator[]
// checks no range.
void SetUint16At(std::string& bytes, size_t offset, uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

void SetUint32At(std::string& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Bytes are taken from offset + 3 down to offset, each shifting the earlier ones up, so the byte
// at offset ends lowest: 01 00 00 00 gives 1.
uint32_t Uint32At(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

std::string MakeDbf(const std::vector<FieldSpec>& fields, const std::vector<std::string>& records) {
    // Starts at 1 for the deletion-flag byte in front of every record, so fields of 12 and 3 give
    // 16.
    int recordLength = 1;
    for (const FieldSpec& field : fields) recordLength += field.length;
    // The 32-byte prefix, 32 bytes per descriptor and the terminator byte: two fields give 97.
    const size_t headerLength = 32 + 32 * fields.size() + 1;
    std::string bytes(32, '\0');
    bytes[0] = 0x03;  // dBASE III without memo
    bytes[1] = 126;   // last update 2026-12-12
    bytes[2] = 12;
    bytes[3] = 12;
    SetUint32At(bytes, 4, static_cast<uint32_t>(records.size()));
    SetUint16At(bytes, 8, static_cast<uint16_t>(headerLength));
    SetUint16At(bytes, 10, static_cast<uint16_t>(recordLength));
    for (const FieldSpec& field : fields) {
        std::string descriptor(32, '\0');
        // Names are cut to ten bytes and the rest of the descriptor stays zero, so field names
        // read back with trailing NULs.
        descriptor.replace(0, std::min<size_t>(field.name.size(), 10), field.name.substr(0, 10));
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.length);
        bytes += descriptor;
    }
    bytes += '\x0D';
    for (const std::string& text : records) {
        // With a record length of 16, "ABC" becomes a blank flag, ABC and twelve blanks from the
        // resize.
        std::string record = " " + text.substr(0, static_cast<size_t>(recordLength - 1));
        record.resize(static_cast<size_t>(recordLength), ' ');
        bytes += record;
    }
    bytes += '\x1A';
    return bytes;
}

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-places-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable string and becomes
    // the path only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    // trunc replaces any earlier file of that name, so a test can rewrite a table between
    // openings.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace velmora::testing
