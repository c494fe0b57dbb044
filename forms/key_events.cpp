/*
 * Runs a handler when a control receives an event of a given type, through an event filter
 * installed on the control. The filter is the control's child and so is destroyed along with it.
 */
#include "forms/key_events.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace forms {
namespace {

class EventHook : public QObject {
  public:
    EventHook(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), type_(type), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != type_) return false;
        if (type_ == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
        }
        // Runs while the event is being delivered, so the handler must not delete the control.
        handler_();
        return false; // the control still handles the event
    }

  private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void onKeyDown(QWidget* control, std::function<void()> handler) {
    new EventHook(control, QEvent::KeyPress, std::move(handler));
}

void onDoubleClick(QWidget* control, std::function<void()> handler) {
    new EventHook(control, QEvent::MouseButtonDblClick, std::move(handler));
}

void onClick(QWidget* control, std::function<void()> handler) {
    // Releasing whichever mouse button runs the handler, and a double click brings two releases
    // and so two runs.
    new EventHook(control, QEvent::MouseButtonRelease, std::move(handler));
}

} // namespace forms
