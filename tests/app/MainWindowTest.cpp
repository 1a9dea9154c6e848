#include "app/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace velmora {
namespace {

TEST(MainWindowTest, CarriesTheProgramTitle) {
    int argc = 1;
    char name[] = "test_app";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    MainWindow window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Velmora Windows 3.4");
}

}  // namespace
}  // namespace velmora
