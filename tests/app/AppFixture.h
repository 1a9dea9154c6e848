#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "textwin/ChartSections.h"

namespace velmora::testing {

// A report builder that writes recognisable lines: the header names the chart, the listing
// gives the Sun's longitude, so a test sees which chart and which sections a window shows.
class FakeSections : public ChartSections {
public:
    void Header(const ChartRecord& record, const Options& options,
                TextWindowModel& window) override;
    void ChartListing(const ChartRecord& record, const Options& options,
                      TextWindowModel& window) override;
    void Aspects(const ChartRecord& record, const Options& options,
                 TextWindowModel& window) override;
    void Interpretation(const ChartRecord& record, const Options& options,
                        TextWindowModel& window) override;
    void FictivePoints(const ChartRecord& record, const Options& options,
                       TextWindowModel& window) override;
};

// A main window started in an empty temporary workspace, with a fixed clock (15 June 1990,
// 14:30:12), a country table that knows code 1, and an automatic time shift the test sets.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the main window; tests that need settings in place first write them before.
    void StartWindow();

    // F4, then the dialog filled with these texts and confirmed.
    ChartTextWindow* NewChartByKeys(const QString& name, const QString& firstName,
                                    const QString& date, const QString& time,
                                    const QString& shift = QStringLiteral("auto"));
    // Lines of a window as text.
    static std::vector<std::string> Lines(const ChartTextWindow* window);
    int ChildCount() const;
    // A key pressed in the main window, as the user does it (the window is made active first:
    // accelerators work in the active window only).
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<MainWindow> window_;
    double autoShift_{-2.0};
    bool autoCertain_{true};
    std::optional<QString> chartFileChoice_;
    std::optional<QString> exportChoice_;
    std::optional<QString> optionsChoice_;  // the options Open and Save as dialogs
    QString proposedExport_;
    // Changes the services before the window is made (a test's own receivers and fakes).
    std::function<void(AppServices&)> adjustServices_;
    std::optional<QString> graphicExportChoice_;  // the picture export dialog
    QString proposedGraphicExport_;
};

}  // namespace velmora::testing
