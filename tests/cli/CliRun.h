#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

struct CliResult {
    int status{-1};
    std::string out;
    std::string err;
};

// Runs the built velmora-cli with these arguments (each passed as one word) in `directory`,
// standard output and error captured.
CliResult RunCli(const std::vector<std::string>& arguments,
                 const std::filesystem::path& directory = std::filesystem::current_path());

// The text split at newlines (the last line's newline not making an empty line).
std::vector<std::string> SplitLines(const std::string& text);

// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velmora::testing
