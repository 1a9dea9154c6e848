#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "settings/Options.h"

class QListWidget;

namespace velmora {

// Lets the user choose a colour, starting from a stored colour reference; nothing on Cancel.
using ColorChooser = std::function<std::optional<ColorRef>(ColorRef initial, QWidget* parent)>;
// The file dialog of one analysis kind: its title and the proposed file; nothing on Cancel.
using AnalysisFileChooser = std::function<std::optional<QString>(
    const QString& title, const QString& initial, QWidget* parent)>;

// The list dialog (resource ANALYSIS_FILES, list 101) of two settings commands: "Graph colors"
// and "Analysis files". Selecting an entry opens the chooser of that entry at once; OK keeps
// what was chosen, Cancel discards it all.
class ListSettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Graph colours 0..25, each through the colour chooser.
    static std::unique_ptr<ListSettingsDialog> GraphColors(const Options& options,
                                                           ColorChooser chooser, QWidget* parent);
    // Analysis file names 0..7, each through the file chooser.
    static std::unique_ptr<ListSettingsDialog> AnalysisFiles(const Options& options,
                                                             AnalysisFileChooser chooser,
                                                             QWidget* parent);

    const Options& options() const { return buffer_; }

private:
    ListSettingsDialog(const Options& options, const QString& caption, const QStringList& items,
                       QWidget* parent);
    void SelectionChanged();

    Options buffer_;
    QListWidget* list_{nullptr};
    std::function<void(int entry)> edit_;
};

// The platform's colour dialog with the program's table of 16 custom colours (blues at first,
// kept while the program runs); its object name is "ColorDialog".
std::optional<ColorRef> ChooseGraphColor(ColorRef initial, QWidget* parent);
// The platform's file-open dialog for an existing "*.ENG" analysis text.
std::optional<QString> ChooseAnalysisFile(const QString& title, const QString& initial,
                                          QWidget* parent);

}  // namespace velmora
