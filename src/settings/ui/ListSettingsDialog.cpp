/*
 * One list dialog serves two settings commands. Each factory fills the list and installs edit_, a
 * closure that holds the dialog pointer and the chooser it was given; a selection change passes
 * the selected row to edit_, which runs the chooser and writes its result straight into buffer_.
 * ChooseGraphColor and ChooseAnalysisFile are the platform dialogs a caller can pass as choosers.
 */
#include "settings/ui/ListSettingsDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

#include "engine/text/FixedText.h"
#include "platform/AnsiText.h"
#include "platform/ColorMapping.h"
#include "settings/AnalysisFileName.h"
#include "settings/SettingsListNames.h"
#include "ui/DialogControls.h"
#include "ui/TextFont.h"

namespace velmora {

namespace {

constexpr int kCustomColors = 16;

// The static flag makes the setup run on the first call only, so later calls keep the user's
// custom colours.
void SetUpCustomColors() {
    // The custom colours start as sixteen blues once per run; what the user puts in them stays
    // until the program ends.
    static bool done = false;
    if (done) return;
    done = true;
    // Blue components 0, 16, ..., 240 for slots 0..15.
    for (int i = 0; i < kCustomColors; ++i) QColorDialog::setCustomColor(i, QColor(0, 0, 16 * i));
}

}  // namespace

ListSettingsDialog::ListSettingsDialog(const Options& options, const QString& caption,
                                       const QStringList& items, QWidget* parent)
    : QDialog(parent), buffer_(options) {
    setObjectName(QStringLiteral("ANALYSIS_FILES"));
    setWindowTitle(caption);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("101"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->addItems(items);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(MakeOkCancel(this));
    // Selecting a different row reopens a chooser; clicking the row already selected changes no
    // selection and emits nothing.
    connect(list_, &QListWidget::itemSelectionChanged, this, &ListSettingsDialog::SelectionChanged);
}

void ListSettingsDialog::SelectionChanged() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // A cleared selection or an unset edit_ does nothing.
    if (selected.isEmpty() || !edit_) return;
    edit_(list_->row(selected.first()));
}

std::unique_ptr<ListSettingsDialog> ListSettingsDialog::GraphColors(const Options& options,
                                                                    ColorChooser chooser,
                                                                    QWidget* parent) {
    QStringList items;
    for (const std::string& name : GraphColorNames()) items << FromAnsi(name);
    std::unique_ptr<ListSettingsDialog> owned(
        new ListSettingsDialog(options, QStringLiteral("Graph colors"), items, parent));
    ListSettingsDialog* dialog = owned.get();
    // The closure is stored in the dialog's own edit_, so the raw pointer it holds never outlives
    // the dialog.
    dialog->edit_ = [dialog, chooser = std::move(chooser)](int entry) {
        // Rows at or past kEditableGraphColors are listed but ignored, as is a missing chooser.
        if (entry < 0 || entry >= kEditableGraphColors || !chooser) return;
        ColorRef& color = dialog->buffer_.graphColors[static_cast<std::size_t>(entry)];
        // A cancelled chooser returns nothing and leaves the colour as it was.
        if (const std::optional<ColorRef> chosen = chooser(color, dialog)) color = *chosen;
    };
    return owned;
}

std::unique_ptr<ListSettingsDialog> ListSettingsDialog::AnalysisFiles(const Options& options,
                                                                      AnalysisFileChooser chooser,
                                                                      QWidget* parent) {
    QStringList items;
    for (int kind = 0; kind < kAnalysisFileCount; ++kind) items << FromAnsi(AnalysisKindName(kind));
    std::unique_ptr<ListSettingsDialog> owned(
        new ListSettingsDialog(options, QStringLiteral("Analysis files"), items, parent));
    ListSettingsDialog* dialog = owned.get();
    dialog->edit_ = [dialog, chooser = std::move(chooser)](int kind) {
        if (kind < 0 || kind >= kAnalysisFileCount || !chooser) return;
        auto& name = dialog->buffer_.analysisFiles[static_cast<std::size_t>(kind)];
        const std::optional<QString> chosen =
            chooser(FromAnsi(AnalysisKindName(kind)), FromAnsi(FieldText(name)), dialog);
        if (!chosen) return;
        // The chosen path is passed through AnalysisBaseName before the length test, so the limit
        // applies to what is stored.
        const std::string base = AnalysisBaseName(ToAnsi(*chosen));
        // name.size() counts its terminator: with a size of 80, a 79-character base is taken and
        // an 80-character one refused.
        if (base.size() >= name.size()) {
            // The stored name has room for 79 characters; a longer one is not taken.
            QMessageBox box(
                QMessageBox::Warning, FromAnsi(AnalysisKindName(kind)),
                QStringLiteral("The file name is longer than %1 characters.").arg(name.size() - 1),
                QMessageBox::Ok, dialog);
            box.setObjectName(QStringLiteral("NameTooLong"));
            box.exec();
            return;
        }
        // Only reached when the base fits, with room left for the terminator.
        StoreText(name, base);
    };
    return owned;
}

std::optional<ColorRef> ChooseGraphColor(ColorRef initial, QWidget* parent) {
    SetUpCustomColors();
    QColorDialog dialog(ColorFromRef(initial), parent);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    // Forces Qt's own colour dialog widget, so it runs as this object named "ColorDialog".
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ColorRefOf(dialog.selectedColor());
}

std::optional<QString> ChooseAnalysisFile(const QString& title, const QString& initial,
                                          QWidget* parent) {
    QFileDialog dialog(parent, title, QString(), QStringLiteral("Analysis files (*.ENG)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets only a file that already exists be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("ENG"));
    dialog.selectFile(initial);
    // Acceptance with no selected file is treated like Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace velmora
