/*
 * A modal Qt dialog showing a window of city table records through a BrowserList, with a scroll
 * bar over the whole table and a search line. Three inputs move the window: scroll-bar changes go
 * through Scrolled, typing goes through Searched and FirstLocalityMatch, and arrow and page keys
 * caught by eventFilter go through MoveSelection. All of them end in ScrollToRecord, which redraws
 * every line when the list reports a move and otherwise only the selection. Updates made by the
 * code to the scroll bar or list widget run under signal blockers so they do not feed back into
 * these handlers. Table failures are caught per action and reported by ShowError.
 */
#include "places/ui/LocalitiesBrowser.h"

#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "engine/text/FileError.h"
#include "engine/text/ui/FileErrorBox.h"
#include "engine/text/ui/ScreenFit.h"
#include "places/CityTable.h"
#include "places/LocalitySearch.h"
#include "places/ui/TableDialogs.h"
#include "platform/AnsiText.h"

namespace velmora {
namespace {

// The object name is the control number, which FitToScreen uses to find OK; auto-default is off so
// Enter goes to the one default button, OK.
QPushButton* MakeButton(QWidget* parent, int id, const char* text) {
    auto* button = new QPushButton(FromAnsi(text), parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

// Scroll steps of the scroll bar: one record per arrow, ten per page.
constexpr int kLineStep = 1;
constexpr int kPageStep = 10;
constexpr int kShownColumns = 90;
constexpr int kShownLines = 20;

}  // namespace

LocalitiesBrowser::LocalitiesBrowser(CityTable& table, int32_t& index, const std::string& dataDir,
                                     QWidget* parent, const std::string& typed)
    : QDialog(parent), table_(table), index_(index), dataDir_(dataDir), list_(table, dataDir) {
    setObjectName(QStringLiteral("DATAFILE"));
    setWindowTitle(QStringLiteral("Localities"));

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("106"));
    search_->setText(FromAnsi(typed));
    search_->setClearButtonEnabled(true);

    lines_ = new QListWidget(this);
    lines_->setObjectName(QStringLiteral("101"));
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The line texts are fixed-width fields: a fixed-pitch font keeps their columns aligned.
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    lines_->setFont(fixed);
    // Wide enough for the line of a table with the shipped field widths (86 characters), and
    // about 20 lines high, as far as the screen allows (FitToScreen).
    lines_->setMinimumWidth(lines_->fontMetrics().horizontalAdvance(QLatin1Char('M')) *
                            kShownColumns);
    lines_->setMinimumHeight(lines_->fontMetrics().height() * kShownLines);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName(QStringLiteral("105"));
    auto* newButton = MakeButton(this, 102, "New");
    auto* modifyButton = MakeButton(this, 103, "Modify");
    auto* deleteButton = MakeButton(this, 104, "Delete");
    auto* ok = MakeButton(this, 1, "OK");
    ok->setDefault(true);
    auto* cancel = MakeButton(this, 2, "Cancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(search_, 0, 0, 1, 2);
    grid->addWidget(lines_, 1, 0);
    grid->addWidget(scrollBar_, 1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {ok, cancel, newButton, modifyButton, deleteButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 2, 1);

    // The list starts on the first records; the start record is then selected in it, or
    // becomes its first line when it lies further on.
    list_.Refill(0);
    // The maximum is RecordCount itself. The value is set before valueChanged is connected below,
    // so this start position does not run Scrolled.
    scrollBar_->setRange(0, table_.RecordCount());
    scrollBar_->setSingleStep(kLineStep);
    scrollBar_->setPageStep(kPageStep);
    scrollBar_->setValue(index_);
    ShowLines();
    ScrollToRecord(index_);

    connect(scrollBar_, &QScrollBar::valueChanged, this, &LocalitiesBrowser::Scrolled);
    // The list's selected line is what New, Modify, Delete and OK read, so every selection change
    // in the widget is passed on; an empty selection passes -1.
    connect(lines_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = lines_->selectedItems();
        list_.SelectLine(selected.isEmpty() ? -1 : lines_->row(selected.first()));
    });
    connect(newButton, &QPushButton::clicked, this, &LocalitiesBrowser::NewTown);
    connect(modifyButton, &QPushButton::clicked, this, &LocalitiesBrowser::ModifyTown);
    connect(deleteButton, &QPushButton::clicked, this, &LocalitiesBrowser::DeleteTown);
    connect(ok, &QPushButton::clicked, this, &LocalitiesBrowser::accept);
    connect(cancel, &QPushButton::clicked, this, &LocalitiesBrowser::reject);
    connect(search_, &QLineEdit::textEdited, this, &LocalitiesBrowser::Searched);
    // Key presses in both the search line and the list go through eventFilter, so the arrow and
    // page keys move through the table from either.
    search_->installEventFilter(this);
    lines_->installEventFilter(this);
    search_->setFocus();
    FitToScreen();
}

void LocalitiesBrowser::FitToScreen() {
    // The list gives up width and height before the buttons go off a small or scaled screen;
    // its lines can then be scrolled sideways. Besides the list a row holds its scroll bar, the
    // buttons, the layout's margins and spacings and the window frame.
    const QRect area = AvailableScreenArea(parentWidget());
    // The name "1" was given to OK by MakeButton in the constructor, which runs before this
    // method.
    const QPushButton* ok = findChild<QPushButton*>(QStringLiteral("1"));
    constexpr int kMarginsAndFrame = 100;
    const int besideList =
        scrollBar_->sizeHint().width() + ok->sizeHint().width() + kMarginsAndFrame;
    const int aboveAndBelow = search_->sizeHint().height() + kMarginsAndFrame;
    // The width is what the screen leaves beside the list, capped at the earlier minimum and never
    // under 200 pixels. For example, an 810-pixel minimum on a 900-pixel area with 150 beside it
    // becomes min(810, 750) = 750.
    lines_->setMinimumWidth(
        std::max(200, std::min(lines_->minimumWidth(), area.width() - besideList)));
    // The height is limited in the same way, keeping room for at least four lines.
    lines_->setMinimumHeight(
        std::max(lines_->fontMetrics().height() * 4,
                 std::min(lines_->minimumHeight(), area.height() - aboveAndBelow)));
    // adjustSize applies the new minimums before the namespace-level FitToScreen is called with
    // the dialog.
    adjustSize();
    velmora::FitToScreen(this);
}

void LocalitiesBrowser::Searched(const QString& text) {
    try {
        // The position may equal RecordCount when the text sorts after every name, so it is
        // clamped to the last record. With 500 records, "ZZZ" gives 500 and then record 499. An
        // empty table has nothing to show.
        const LocalityMatch match = FirstLocalityMatch(table_, ToAnsi(text));
        if (table_.RecordCount() == 0) return;
        const int32_t record = std::min(match.position, table_.RecordCount() - 1);
        ScrollToRecord(record);
        // The scroll bar follows without emitting valueChanged, so Scrolled neither scrolls again
        // nor changes index_.
        const QSignalBlocker blocker(scrollBar_);
        scrollBar_->setValue(record);
    } catch (...) {
        ShowError();
    }
}

int LocalitiesBrowser::VisibleLines() const {
    // Both results are kept at 1 or more, so the division never divides by zero and a page moves
    // at least one record. A 400-pixel viewport with 20-pixel rows gives 20 - 1 = 19.
    const int lineHeight = std::max(1, lines_->sizeHintForRow(0));
    return std::max(1, lines_->viewport()->height() / lineHeight - 1);
}

void LocalitiesBrowser::MoveSelection(int step) {
    const int32_t count = table_.RecordCount();
    if (count <= 0) return;
    // The move starts from the selected record, or from the scroll position when nothing is
    // selected. The 64-bit clamp keeps a large step from overflowing and bounds the target to 0 ..
    // count-1; record 5 with a Page Up of 19 lands on 0.
    const int32_t selected = list_.SelectedRecord();
    const int32_t from = selected >= 0 ? selected : scrollBar_->value();
    const int32_t to =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{from} + step, 0, int64_t{count} - 1));
    try {
        ScrollToRecord(to);
        const QSignalBlocker blocker(scrollBar_);
        scrollBar_->setValue(to);
    } catch (...) {
        ShowError();
    }
}

bool LocalitiesBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::FocusIn) {
        // The line may select its text when it gets the focus; what the user goes on typing
        // must extend the text, not replace it.
        QTimer::singleShot(0, search_, [search = search_] {
            search->deselect();
            search->end(false);
        });
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
                MoveSelection(-1);
                // Returning true consumes the key, so the line edit or list widget does not also
                // act on it.
                return true;
            case Qt::Key_Down:
                MoveSelection(1);
                return true;
            case Qt::Key_PageUp:
                MoveSelection(-VisibleLines());
                return true;
            case Qt::Key_PageDown:
                MoveSelection(VisibleLines());
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LocalitiesBrowser::ScrollToRecord(int32_t index) {
    // A true result redraws every line; false keeps the lines and only updates the selection.
    if (list_.ScrollToRecord(index)) {
        ShowLines();
    } else {
        ShowSelection();
    }
}

void LocalitiesBrowser::ShowLines() {
    // Without the blocker, clearing and refilling would fire itemSelectionChanged and push a
    // meaningless line into list_.
    const QSignalBlocker blocker(lines_);
    lines_->clear();
    for (const std::string& line : list_.Lines()) {
        lines_->addItem(FromAnsi(line));
    }
    ShowSelection();
}

void LocalitiesBrowser::ShowSelection() {
    // The widget only mirrors the list's selection here, so its signals are blocked for the same
    // reason.
    const QSignalBlocker blocker(lines_);
    const int line = list_.SelectedLine();
    if (line < 0) {
        lines_->setCurrentRow(-1);
        lines_->clearSelection();
        return;
    }
    lines_->setCurrentRow(line);
    lines_->scrollToItem(lines_->item(line));
}

void LocalitiesBrowser::Scrolled(int position) {
    // index_ follows the scroll bar at once, so after Cancel the caller's variable holds the last
    // scroll position; OK overwrites it with the selected record.
    index_ = position;
    try {
        ScrollToRecord(position);
    } catch (...) {
        ShowError();
    }
}

void LocalitiesBrowser::NewTown() {
    const int32_t selected = list_.SelectedRecord();
    try {
        TableDialogs dialogs(this, dataDir_);
        // Without a selection, record 0 is passed as the start. Only a non-negative result is
        // scrolled to.
        const int32_t position = table_.NewRecord(dialogs, selected < 0 ? 0 : selected);
        if (position >= 0) ScrollToRecord(position);
    } catch (...) {
        ShowError();
    }
}

void LocalitiesBrowser::ModifyTown() {
    const int32_t selected = list_.SelectedRecord();
    if (selected < 0) return;
    try {
        TableDialogs dialogs(this, dataDir_);
        // The line keeps its text until the window moves past it.
        table_.ModifyRecord(dialogs, selected);
    } catch (...) {
        ShowError();
    }
}

void LocalitiesBrowser::DeleteTown() {
    const int32_t selected = list_.SelectedRecord();
    if (selected < 0) return;
    try {
        TableDialogs dialogs(this, dataDir_);
        // A refused confirmation returns before the list or the widget changes.
        if (!table_.ConfirmDelete(dialogs, selected)) return;
        // Only that line goes; the lines below it show the records that moved up.
        const int line = list_.SelectedLine();
        // The list and the widget drop the same line so their rows stay aligned. takeItem hands
        // the item over, and it is deleted here.
        list_.RemoveLine(line);
        const QSignalBlocker blocker(lines_);
        delete lines_->takeItem(line);
        ShowSelection();
    } catch (...) {
        ShowError();
    }
}

void LocalitiesBrowser::accept() {
    // -1 when no line is selected.
    index_ = list_.SelectedRecord();
    QDialog::accept();
}

// This must be called only from inside a catch block: the bare throw rethrows the exception being
// handled. Anything that is neither a FileError nor a std::exception propagates out of here again.
void LocalitiesBrowser::ShowError() {
    // A failed table operation ends that operation only; the browser stays open.
    try {
        throw;
    } catch (const FileError& error) {
        ShowFileError(error, this);
    } catch (const std::exception& failure) {
        QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(failure.what()));
    }
}

DialogLocalityBrowser::DialogLocalityBrowser(QWidget* owner, std::string dataDir, std::string typed)
    : owner_(owner), dataDir_(std::move(dataDir)), typed_(std::move(typed)) {}

bool DialogLocalityBrowser::Browse(CityTable& table, int32_t& index) {
    // The dialog lives on the stack for the modal run; when it ends Accepted, accept has already
    // written the selected record into index.
    LocalitiesBrowser browser(table, index, dataDir_, owner_, typed_);
    return browser.exec() == QDialog::Accepted;
}

bool ChooseLocalityInBrowser(QWidget* owner, const std::string& dataDir, const std::string& text,
                             ChartRecord& record) {
    DialogLocalityBrowser browser(owner, dataDir, text);
    return ChooseLocality(dataDir, text, record, browser);
}

void EditLocalities(QWidget* owner, const std::string& dataDir) {
    // An empty text and a record that is thrown away, so the browser runs for its editing and list
    // functions alone.
    ChartRecord scratch;
    ChooseLocalityInBrowser(owner, dataDir, std::string(), scratch);
}

}  // namespace velmora
