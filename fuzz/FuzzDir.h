#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// A private folder for one fuzzing process, where each input is written as the files the
// program would read. Made once, removed at exit.
class FuzzDir {
public:
    static FuzzDir& Get();
    // Writes the bytes as the named file (replacing it) and returns its path.
    std::string Write(const std::string& name, const uint8_t* data, size_t size) const;
    std::string Path(const std::string& name) const { return root_ + "/" + name; }
    // Removes the named file; missing is fine.
    void Remove(const std::string& name) const;
    const std::string& root() const { return root_; }

private:
    FuzzDir();
    std::string root_;
};

// Splits an input in two at a position taken from its first two bytes.
struct SplitInput {
    const uint8_t* first{nullptr};
    size_t firstSize{0};
    const uint8_t* second{nullptr};
    size_t secondSize{0};
};
SplitInput Split(const uint8_t* data, size_t size);

}  // namespace velmora
