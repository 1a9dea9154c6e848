#pragma once

class QWidget;

namespace velmora {

class FileError;

// The file-error message box: the code's text as caption, "Error <code> <place>" as text,
// an OK button. The program goes on after it; only the failed command is abandoned.
void ShowFileError(const FileError& error, QWidget* parent = nullptr);

}  // namespace velmora
