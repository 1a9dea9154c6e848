#pragma once

#include <optional>
#include <string>

#include "settings/Options.h"

namespace velmora {

// The short-lived object through which every settings command runs: it works on a private
// copy of the settings, which the caller copies back over the current settings afterwards.
// Failures to create, write, close or delete the file throw FileError with the place numbers
// below; a missing or short file at Load is not a failure. A file that exists but cannot be
// read (permission, a pipe or device, a read error) throws FileError at kPlaceLoadRead and is
// left as it is; the defaults are then the object's settings.
class OptionsFile {
public:
    // Place numbers of the file operations, reported with a FileError.
    static constexpr int kPlaceLoadClose = 261;
    static constexpr int kPlaceLoadRead = 262;  // the file exists but cannot be read
    static constexpr int kPlaceLoadCreate = 353;
    static constexpr int kPlaceSaveCreate = 310;
    static constexpr int kPlaceSaveWrite = 341;
    static constexpr int kPlaceSaveClose = 313;
    static constexpr int kPlaceResetDelete = 403;

    // The program always starts from "options.cfg" in the current directory, whatever file a
    // previous command loaded or saved; tests pass a path of their own.
    explicit OptionsFile(const Options& current, std::string fileName = "options.cfg");
    virtual ~OptionsFile() = default;

    // Reads the record from the file. A missing or short file is replaced by the defaults,
    // which are kept; a longer file gives its first record. A file that cannot be read keeps
    // its content: the defaults are taken and FileError{code, kPlaceLoadRead} is thrown.
    void Load();
    // Writes the record to the file through a temporary file that is then renamed over it, so
    // a failure never leaves a truncated file.
    void Save();
    // Loads from the path the user chose, or reloads the current file when the dialog was
    // cancelled (nullopt).
    void Open(const std::optional<std::string>& chosenPath);
    // Saves to the path the user chose, or to the current file when the dialog was cancelled.
    void SaveAs(const std::optional<std::string>& chosenPath);
    // Deletes the file (a missing file is fine), then loads, which writes the defaults.
    void Reset();

    const Options& options() const { return options_; }
    Options& options() { return options_; }
    const std::string& fileName() const { return fileName_; }

private:
    void Write(int createPlace);

    Options options_;
    std::string fileName_;
};

}  // namespace velmora
