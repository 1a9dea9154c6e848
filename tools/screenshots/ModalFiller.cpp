/*
 * Answers the modal dialogs a command opens, from a 5 ms timer that the constructor starts. Poll
 * hands each newly seen modal to the next step whose object name matches. It sends any other modal
 * to Reject, and also one still up after about two seconds of polls. Reject records the modal and
 * closes it from the event loop. problems() adds the first step that was never reached to those
 * records.
 */
#include "ModalFiller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace velmora::screenshots {

namespace {

constexpr int kPollMilliseconds = 5;
// A dialog still up this long after its step clicked OK refused its input.
constexpr int kStuckPolls = 2000 / kPollMilliseconds;

}  // namespace

ModalFiller::ModalFiller(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(kPollMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

std::vector<std::string> ModalFiller::problems() const {
    std::vector<std::string> problems = unexpected_;
    if (!done()) problems.push_back("never shown: " + steps_[next_].objectName);
    return problems;
}

void ModalFiller::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // The same modal seen again counts towards being stuck; only a new modal resets the count and
    // is matched against a step.
    if (modal == lastHandled_.data()) {
        if (++pollsOnLast_ >= kStuckPolls) Reject(modal, "stayed open: ");
        return;
    }
    lastHandled_ = modal;
    pollsOnLast_ = 0;
    const std::string name = modal->objectName().toStdString();
    if (next_ < steps_.size() && name == steps_[next_].objectName) {
        steps_[next_++].action(modal);
        return;
    }
    Reject(modal, "unexpected: ");
}

void ModalFiller::Reject(QWidget* modal, const std::string& why) {
    unexpected_.push_back(why + modal->objectName().toStdString() + " " +
                          modal->windowTitle().toStdString());
    // After a stuck rejection, another 400 polls must pass before the same modal is rejected
    // again.
    pollsOnLast_ = 0;
    // The rejection is deferred so that Poll returns before the dialog's modal loop ends; with
    // modal as context, the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, modal, [modal] {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
}

void ClickLater(QWidget* button) {
    QTimer::singleShot(0, button, [button] {
        if (auto* clickable = qobject_cast<QAbstractButton*>(button)) clickable->click();
    });
}

}  // namespace velmora::screenshots
