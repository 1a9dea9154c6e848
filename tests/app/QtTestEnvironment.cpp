#include "QtTestEnvironment.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTest>

namespace velmora::testing {

namespace {

// One QApplication for the whole test program, on the offscreen platform.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QApplication(argc_, argv_);
        // A modal window that no script handles would stop the test program: after two
        // seconds it counts as a failure and is closed.
        watchdog_ = new QTimer;
        watchdog_->setInterval(250);
        QObject::connect(watchdog_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal != stuck_.data()) {
                stuck_ = modal;
                ticks_ = 0;
                return;
            }
            if (++ticks_ < 8) return;
            ADD_FAILURE() << "modal window left open: " << modal->objectName().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            ticks_ = 0;
        });
        watchdog_->start();
    }
    void TearDown() override {
        delete watchdog_;
        watchdog_ = nullptr;
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_{1};
    char name_[9] = "test_app";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_{nullptr};
    QTimer* watchdog_{nullptr};
    QPointer<QWidget> stuck_;
    int ticks_{0};
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

ModalScript* ModalScript::current_ = nullptr;

ModalScript::ModalScript(std::vector<Step> steps) : steps_(std::move(steps)), previous_(current_) {
    current_ = this;
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

ModalScript::~ModalScript() {
    timer_.stop();
    current_ = previous_;
}

void ModalScript::Poll() {
    // An earlier script still in scope leaves the modal windows to the newest one.
    if (current_ != this) return;
    QWidget* modal = QApplication::activeModalWidget();
    // The pointer clears itself when the widget goes, so a new box at the same address counts
    // as new, while a dialog that comes back after a message box is handled again.
    if (modal == nullptr || !modal->isVisible() || modal == lastHandled_.data()) return;
    // A message box the program shows lives on the stack of the code that shows it: while the
    // closed box still exists, its exec() has not returned and the code after it (which may
    // refill the dialog underneath) has not run yet.
    if (qobject_cast<QMessageBox*>(lastHandled_.data()) != nullptr) return;
    lastHandled_ = modal;
    const std::string name = modal->objectName().toStdString();
    if (next_ < steps_.size() && name == steps_[next_].objectName) {
        steps_[next_++].action(modal);
        return;
    }
    // A modal nobody expected: note it and close it so that the test does not hang.
    unexpected_.push_back(name + " " + BoxText(modal).toStdString() + " " +
                          modal->windowTitle().toStdString());
    QTimer::singleShot(0, modal, [modal] {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
}

void ClickLater(QAbstractButton* button) {
    QTimer::singleShot(0, button, [button] { button->click(); });
}

void ClickBoxButton(QWidget* box, int standardButton) {
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    ClickLater(messageBox->button(static_cast<QMessageBox::StandardButton>(standardButton)));
}

QString BoxText(QWidget* box) {
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    return messageBox == nullptr ? QString() : messageBox->text();
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(letter.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        }
    }
}

}  // namespace velmora::testing
