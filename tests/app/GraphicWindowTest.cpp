#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "app/HelpViewer.h"
#include "engine/ChartEngine.h"
#include "graphics/ui/ClockWindow.h"
#include "graphics/ui/LineGraphWindow.h"
#include "graphics/ui/WheelWindow.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"

namespace velmora::testing {
namespace {

// Seattle, 25 December 1980, 9:05.
ChartRecord SmithChart(const char* name = "Smith") {
    ChartRecord record;
    SetFieldText(record.name, name);
    SetFieldText(record.firstName, "Ann");
    SetFieldText(record.locality, "SEATTLE");
    record.birthTime = DateTimeBlock{1980, 12, 25, 9, 5, 0};
    record.countryCode = 1;
    record.timeShift = 8.0;
    record.longitude = 122.2;
    record.latitude = 47.37;
    ComputeChart(record);
    return record;
}

QImage Rendered(const GraphicWindow& window, const DeviceMapping& mapping) {
    QImage image(window.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintGraph(painter, window.Picture(), window.size(), mapping);
    painter.end();
    return image;
}

QImage Shot(GraphicWindow& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class GraphicWindowTest : public AppFixture {
protected:
    ChartTextWindow* OpenChart(const ChartRecord& record = SmithChart()) {
        window_->OpenChartWindow(ChartWindowKind::Chart, record, true);
        return window_->activeChartWindow();
    }
    GraphicWindow* ActiveGraphic() const {
        QMdiSubWindow* sub = window_->mdiArea()->currentSubWindow();
        return sub == nullptr ? nullptr : qobject_cast<GraphicWindow*>(sub->widget());
    }
    void Activate(QWidget* child) {
        window_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
    }
    // Resizes the frame around the window so that its client area gets that size.
    static void SetClientSize(QWidget* window, QSize size) {
        QWidget* sub = window->parentWidget();
        sub->resize(sub->size() + size - window->size());
        QApplication::processEvents();
    }
    bool Enabled(int id) const { return window_->action(id)->isEnabled(); }

    // The clock or line-graph dialog: checks its texts, types the step and confirms.
    ModalScript::Step StepDialog(const char* caption, const char* label, const char* shownStep,
                                 QString step) {
        return {"CLOCK", [=, this](QWidget* dialog) {
                    EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(caption));
                    EXPECT_EQ(Control<QLabel>(dialog, "104")->text(), QString::fromLatin1(label));
                    EXPECT_EQ(Control<QLineEdit>(dialog, "103")->text(),
                              QString::fromLatin1(shownStep));
                    dialogDate_ = Control<QLineEdit>(dialog, "101")->text();
                    dialogTime_ = Control<QLineEdit>(dialog, "102")->text();
                    Control<QLineEdit>(dialog, "103")->setText(step);
                    ClickLater(Control<QPushButton>(dialog, "1"));
                }};
    }

    QString dialogDate_;
    QString dialogTime_;
};

// The command table's chart group decides for both kinds of window: a chart window enables
// every command of it that the program carries out (Side by side needs a second chart's
// window), a graphic window grays all of them, and no other command changes state between
// the two because of the group.
TEST_F(GraphicWindowTest, TheChartGroupOfTheCommandTableDecidesInBothWindowKinds) {
    StartWindow();
    ChartTextWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    PressKey(Qt::Key_F6);
    QWidget* wheel = ActiveGraphic();
    ASSERT_NE(wheel, nullptr);
    int chartCommands = 0;
    for (const CommandEntry& entry : MainMenuCommands()) {
        if (entry.group != CommandGroup::Chart) continue;
        ++chartCommands;
        Activate(chart);
        const bool expected = entry.available && entry.id != cmd::kSideBySide;
        EXPECT_EQ(Enabled(entry.id), expected) << entry.id;
        Activate(wheel);
        EXPECT_FALSE(Enabled(entry.id)) << entry.id;
    }
    EXPECT_EQ(chartCommands, 27);
}

TEST_F(GraphicWindowTest, F6OpensTheWheelOfTheChartAndGraysTheChartCommands) {
    StartWindow();
    ChartTextWindow* chart = OpenChart(SmithChart("O'Brien-Smith"));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(Enabled(cmd::kDaisyWheel));
    PressKey(Qt::Key_F6);
    auto* wheel = qobject_cast<WheelWindow*>(ActiveGraphic());
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->windowTitle(), QStringLiteral("O'Brien-Smith"));  // the name alone
    EXPECT_EQ(wheel->helpContext(), 403);
    EXPECT_EQ(wheel->graph().Record(), chart->record());
    EXPECT_GT(wheel->graph().Items().Size(), 100u);

    const int grayed[] = {103, 104, 1112, 1113, 1114, 1115, 1401,  1402, 1405, 1408,
                          401, 402, 405,  408,  501,  502,  503,   504,  505,  506,
                          507, 508, 403,  409,  404,  410,  24326, 24328};
    for (int id : grayed) EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {406, 407, 1092, 24321, 1091, 1111, 101, 102}) EXPECT_TRUE(Enabled(id)) << id;
    // A grayed command's key does nothing: F6 in the wheel opens no second wheel.
    PressKey(Qt::Key_F6);
    EXPECT_EQ(ChildCount(), 2);

    // Back in the chart window its commands are enabled again.
    Activate(chart);
    for (int id : {103, 403, 1401, 401}) EXPECT_TRUE(Enabled(id)) << id;
    // An analysis window has no wheel.
    window_->Dispatch(cmd::kNewAnalysisWindow);
    EXPECT_FALSE(Enabled(cmd::kDaisyWheel));

    // F1 in the wheel opens the wheel's help page.
    Activate(wheel);
    EXPECT_TRUE(Enabled(cmd::kHelp));
    PressKey(Qt::Key_F1);
    ASSERT_NE(HelpViewer::Current(), nullptr);
    EXPECT_EQ(HelpViewer::Current()->page().fileName(), QStringLiteral("403.html"));
}

TEST_F(GraphicWindowTest, WheelIsASquareCentredOnTheMeanSideAndTheLineGraphIsStretched) {
    StartWindow();
    ChartTextWindow* chart = OpenChart();
    window_->Dispatch(cmd::kDaisyWheel);
    GraphicWindow* wheel = ActiveGraphic();
    ASSERT_NE(wheel, nullptr);
    SetClientSize(wheel, QSize(300, 200));
    ASSERT_EQ(wheel->size(), QSize(300, 200));
    // u = 500 / 20 = 25: the square of side 250 overhangs top and bottom by 25.
    const DeviceMapping square{25, -25, 25, 25};
    EXPECT_EQ(wheel->Mapping(), square);
    const QImage painted = Shot(*wheel);
    EXPECT_EQ(painted, Rendered(*wheel, square));
    EXPECT_NE(painted, Rendered(*wheel, DeviceMapping{0, 0, 30, 20}));

    ModalScript script({StepDialog("Line graph", "Step in days", "7.00", "7")});
    Activate(chart);
    window_->Dispatch(cmd::kLineGraph);
    ASSERT_TRUE(script.done());
    GraphicWindow* lines = ActiveGraphic();
    ASSERT_NE(lines, nullptr);
    struct Case {
        QSize client;
        DeviceMapping expected;
    };
    // Each axis is scaled by its own tenth, rounded half to even: 45.5 gives 46, 20.5 gives 20.
    const Case cases[] = {{{300, 200}, {0, 0, 30, 20}}, {{455, 205}, {0, 0, 46, 20}}};
    for (const Case& c : cases) {
        SetClientSize(lines, c.client);
        ASSERT_EQ(lines->size(), c.client);
        EXPECT_EQ(lines->Mapping(), c.expected);
        EXPECT_EQ(Shot(*lines), Rendered(*lines, c.expected));
    }
}

TEST_F(GraphicWindowTest, ClockOfAChartStartsAtTheEnteredMomentAndRunsOnlyWhileActive) {
    StartWindow();
    ChartTextWindow* chart = OpenChart();
    ModalScript script({StepDialog("Clock", "Step in hours", "1.00", "0.30")});
    window_->Dispatch(cmd::kClock);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(dialogDate_, QStringLiteral("12/25/1980"));
    EXPECT_EQ(dialogTime_, QStringLiteral(" 9: 5"));
    auto* clock = qobject_cast<ClockWindow*>(ActiveGraphic());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->windowTitle(), QStringLiteral("Clock"));
    EXPECT_EQ(clock->helpContext(), 406);
    EXPECT_EQ(clock->clock().StepMinutes(), 30);
    EXPECT_DOUBLE_EQ(clock->clock().Record().longitude, 122.2);
    // 1091 stays grayed for the clock; the copy does not.
    EXPECT_FALSE(Enabled(cmd::kExportFile));
    EXPECT_TRUE(Enabled(cmd::kExportClipboard));

    // The first frame showed 9:05; the record already holds the next moment.
    auto minuteOf = [clock] {
        const DateTimeBlock& t = clock->clock().Record().birthTime;
        return t.hour * 60 + t.minute;
    };
    EXPECT_EQ(minuteOf(), 9 * 60 + 35);
    ASSERT_TRUE(clock->running());
    clock->Tick();
    EXPECT_EQ(minuteOf(), 10 * 60 + 5);

    // A click stops it on the current frame, a second click lets it go on from there.
    QTest::mouseClick(clock, Qt::LeftButton);
    EXPECT_FALSE(clock->running());
    const int stopped = minuteOf();
    clock->Tick();
    QTest::qWait(3 * ClockWindow::kTickMilliseconds);
    EXPECT_EQ(minuteOf(), stopped);
    QTest::mouseClick(clock, Qt::LeftButton);
    EXPECT_TRUE(clock->running());

    // The timer moves it on while it runs.
    QElapsedTimer waited;
    waited.start();
    while (minuteOf() == stopped && waited.elapsed() < 5000) QTest::qWait(20);
    EXPECT_EQ(minuteOf() - stopped, 30 * ((minuteOf() - stopped) / 30));
    EXPECT_GT(minuteOf(), stopped);

    // Another active child pauses it; becoming active again starts it.
    Activate(chart);
    EXPECT_FALSE(clock->running());
    const int paused = minuteOf();
    QTest::qWait(3 * ClockWindow::kTickMilliseconds);
    EXPECT_EQ(minuteOf(), paused);
    Activate(clock);
    EXPECT_TRUE(clock->running());
}

TEST_F(GraphicWindowTest, GraphsFromTheMainWindowStartNowAtLongitudeZero) {
    StartWindow();
    ModalScript script({StepDialog("Clock", "Step in hours", "1.00", "24.00")});
    window_->Dispatch(cmd::kClock);
    ASSERT_TRUE(script.done());
    // The fixture's clock: 15 June 1990, 14:30:12.
    EXPECT_EQ(dialogDate_, QStringLiteral(" 6/15/1990"));
    EXPECT_EQ(dialogTime_, QStringLiteral("14:30"));
    auto* clock = qobject_cast<ClockWindow*>(ActiveGraphic());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->clock().StepMinutes(), 1440);
    const ChartRecord& record = clock->clock().Record();
    EXPECT_EQ(record.longitude, 0.0);
    EXPECT_EQ(record.latitude, 0.0);
    EXPECT_EQ(record.timeShift, 0.0);
    EXPECT_EQ(record.houseSystem, 0);
    EXPECT_EQ(record.birthTime.day, 16);  // one step after the first frame
    EXPECT_EQ(record.birthTime.hour, 14);

    // With the clock active, 406 is again the main window's: a second clock of the moment.
    ModalScript again({StepDialog("Clock", "Step in hours", "1.00", "1")});
    window_->Dispatch(cmd::kClock);
    ASSERT_TRUE(again.done());
    EXPECT_EQ(dialogDate_, QStringLiteral(" 6/15/1990"));
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_FALSE(clock->running());

    // The main window's line graph opens on the same moment: twenty weeks later it ends on
    // 2 November 1990.
    ModalScript lines({StepDialog("Line graph", "Step in days", "7.00", "7.00")});
    window_->Dispatch(cmd::kLineGraph);
    ASSERT_TRUE(lines.done());
    EXPECT_EQ(dialogTime_, QStringLiteral("14:30"));
    auto* graph = qobject_cast<LineGraphWindow*>(ActiveGraphic());
    ASSERT_NE(graph, nullptr);
    DateTimeBlock end = graph->lineGraph().Record().birthTime;
    end.weekday = 0;  // the weekday of the computed chart
    EXPECT_EQ(end, (DateTimeBlock{1990, 11, 2, 14, 30, 0}));
    EXPECT_EQ(graph->lineGraph().Record().longitude, 0.0);
}

TEST_F(GraphicWindowTest, LineGraphStepDecidesWhetherTheMoonIsDrawn) {
    StartWindow();
    struct Case {
        const char* step;
        int32_t minutes;
        bool moon;
        int endMinute;  // of the day, twenty steps after 9:05
    };
    // 15 days still show the Moon, 15.001 days hide it.
    const Case cases[] = {{"15", 21600, true, 9 * 60 + 5}, {"15.001", 21601, false, 9 * 60 + 25}};
    for (const Case& c : cases) {
        ChartTextWindow* chart = OpenChart();
        ModalScript script({StepDialog("Line graph", "Step in days", "7.00", c.step)});
        window_->Dispatch(cmd::kLineGraph);
        ASSERT_TRUE(script.done()) << c.step;
        auto* lines = qobject_cast<LineGraphWindow*>(ActiveGraphic());
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->windowTitle(), QStringLiteral("Line graph"));
        EXPECT_EQ(lines->helpContext(), 407);
        EXPECT_EQ(lines->lineGraph().StepMinutes(), c.minutes);
        EXPECT_EQ(lines->lineGraph().Shown(2), c.moon) << c.step;
        EXPECT_TRUE(lines->lineGraph().Shown(1));
        // The graph started from the chart's moment: 300 days later is 21 October 1981.
        const DateTimeBlock& end = lines->lineGraph().Record().birthTime;
        EXPECT_EQ(end.year, 1981);
        EXPECT_EQ(end.month, 10);
        EXPECT_EQ(end.day, 21);
        EXPECT_EQ(end.hour * 60 + end.minute, c.endMinute) << c.step;
        EXPECT_EQ(chart->record(), SmithChart());  // the chart itself is untouched
    }
}

TEST_F(GraphicWindowTest, StepDialogRefusesABadDateAndCancelOpensNothing) {
    StartWindow();
    OpenChart();
    ModalScript script(
        {{"CLOCK",
          [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "101")->setText("2/30/1990");
              ClickLater(Control<QPushButton>(dialog, "1"));
          }},
         {"DateIncorrect", [](QWidget* box) { ClickBoxButton(box, QMessageBox::Ok); }},
         {"CLOCK", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "2")); }}});
    window_->Dispatch(cmd::kClock);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(ActiveGraphic(), nullptr);
}

TEST_F(GraphicWindowTest, CopyPutsThePictureOnTheClipboard) {
    StartWindow();
    OpenChart();
    window_->Dispatch(cmd::kDaisyWheel);
    ASSERT_NE(ActiveGraphic(), nullptr);
    for (int command : {cmd::kExportClipboard, cmd::kCopy}) {
        QApplication::clipboard()->setText(QStringLiteral("old"));
        if (command == cmd::kCopy)
            PressKey(Qt::Key_Insert, Qt::ControlModifier);
        else
            window_->Dispatch(command);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->hasText()) << command;
        EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg")) << command;
        const QImage image = qvariant_cast<QImage>(data->imageData());
        EXPECT_EQ(image.size(), QSize(1000, 1000)) << command;
        // Not a blank picture: the wheel's strokes differ from the background.
        const QImage plain = image.convertToFormat(QImage::Format_RGB32);
        int strokes = 0;
        for (int y = 0; y < plain.height(); y += 2)
            for (int x = 0; x < plain.width(); x += 2)
                strokes += plain.pixel(x, y) != plain.pixel(0, 0);
        EXPECT_GT(strokes, 1000) << command;
    }
}

TEST_F(GraphicWindowTest, ExportWritesThePictureInTheFormatOfTheExtension) {
    StartWindow();
    SetFieldText(window_->options().documentDir, dir_.path().toStdString());
    OpenChart(SmithChart("O'Brien-Smith"));
    window_->Dispatch(cmd::kDaisyWheel);
    ASSERT_NE(ActiveGraphic(), nullptr);

    struct Case {
        const char* file;
        QByteArray start;
    };
    const Case cases[] = {{"wheel.svg", "<?xml"}, {"wheel.PNG", "\x89PNG"}, {"wheel.pdf", "%PDF"}};
    for (const Case& c : cases) {
        const QString path = dir_.filePath(QString::fromLatin1(c.file));
        graphicExportChoice_ = path;
        window_->Dispatch(cmd::kExportFile);
        // The first 8 characters of the title, others than letters and digits replaced.
        EXPECT_EQ(proposedGraphicExport_, dir_.filePath(QStringLiteral("O_Brien_.svg")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.file;
    }
    EXPECT_EQ(QImage(dir_.filePath(QStringLiteral("wheel.PNG"))).size(), QSize(1000, 1000));

    // An extension the program cannot write is refused with a message and writes nothing.
    graphicExportChoice_ = dir_.filePath(QStringLiteral("wheel.wmf"));
    QString message;
    ModalScript script({{"ExportFailed", [&](QWidget* box) {
                             message = BoxText(box);
                             ClickBoxButton(box, QMessageBox::Ok);
                         }}});
    window_->Dispatch(cmd::kExportFile);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(message.contains(QStringLiteral(".svg, .png or .pdf"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(*graphicExportChoice_));

    // A cancelled dialog writes nothing either.
    graphicExportChoice_.reset();
    window_->Dispatch(cmd::kExportFile);
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("wheel.*")}, QDir::Files).size(), 3);
}

}  // namespace
}  // namespace velmora::testing
