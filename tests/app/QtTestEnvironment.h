#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// Steps for the modal dialogs and message boxes a command opens: each step waits for the
// modal widget with its object name and acts on it. Actions must not block (use ClickLater).
// Only the script made last acts.
class ModalScript {
public:
    struct Step {
        std::string objectName;
        std::function<void(QWidget*)> action;
    };

    explicit ModalScript(std::vector<Step> steps);
    ~ModalScript();
    bool done() const { return next_ >= steps_.size(); }
    // Object names of the modal widgets seen that no step expected.
    const std::vector<std::string>& unexpected() const { return unexpected_; }

private:
    void Poll();

    static ModalScript* current_;
    std::vector<Step> steps_;
    ModalScript* previous_{nullptr};
    std::size_t next_{0};
    QPointer<QWidget> lastHandled_;
    std::vector<std::string> unexpected_;
    QTimer timer_;
};

// Clicks the button from the event loop, after the current handler has returned.
void ClickLater(QAbstractButton* button);
// The child of that object name (a control id), which must exist.
template <class T>
T* Control(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}
// Clicks the message box button with that role.
void ClickBoxButton(QWidget* box, int standardButton);
// Text of a message box.
QString BoxText(QWidget* box);
// Types the text into the widget one key at a time, as QTest::keyClicks does, letters beyond
// ASCII included (keyClicks knows the keys of ASCII only and stops on the others).
void TypeText(QWidget* widget, const QString& text);

}  // namespace velmora::testing
