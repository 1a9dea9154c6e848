#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Small dBASE III files made by the tests themselves, written byte by byte independently of the
// table code under test.
namespace velmora::testing {

struct FieldSpec {
    std::string name;
    int length{1};
    char type{'C'};
};

// A complete table: 32-byte prefix, descriptors, 0x0D, records (blank deletion flag, each text
// cut or blank-padded to the record), then 0x1A.
std::string MakeDbf(const std::vector<FieldSpec>& fields, const std::vector<std::string>& records);

// Header fields of a table image, to damage them.
void SetUint16At(std::string& bytes, size_t offset, uint16_t value);
void SetUint32At(std::string& bytes, size_t offset, uint32_t value);
uint32_t Uint32At(const std::string& bytes, size_t offset);

// A fresh directory under the system's temporary folder, removed with its content at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory as the tables take it: with a trailing separator.
    std::string dataDir() const { return path_.string() + "/"; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace velmora::testing
