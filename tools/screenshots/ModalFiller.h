#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace velmora::screenshots {

// Fills in the modal dialogs a command opens, in order, each found by its object name. An
// action must not block: it fills fields and clicks OK later (ClickLater). A modal nobody
// expected, or a dialog that stays up after its step ran, is rejected and noted, so a
// changed dialog cannot hang the program.
class ModalFiller {
public:
    struct Step {
        std::string objectName;
        std::function<void(QWidget*)> action;
    };

    explicit ModalFiller(std::vector<Step> steps);
    bool done() const { return next_ >= steps_.size(); }
    // What went wrong, one line each; empty when every step ran and nothing else came up.
    std::vector<std::string> problems() const;

private:
    void Poll();
    void Reject(QWidget* modal, const std::string& why);

    std::vector<Step> steps_;
    std::size_t next_{0};
    QPointer<QWidget> lastHandled_;
    int pollsOnLast_{0};
    std::vector<std::string> unexpected_;
    QTimer timer_;
};

// Clicks the button from the event loop, once the current handler has returned.
void ClickLater(QWidget* button);

}  // namespace velmora::screenshots
