#include "forms/activation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace forms {
namespace {

// Follows the program's active window. The platform reports no active window while another
// program has the focus; the window of ours last active is kept over that gap.
class ActiveWindowTracker : public QObject {
    Q_OBJECT
  public:
    static ActiveWindowTracker& instance() {
        static QPointer<ActiveWindowTracker> tracker;
        if (!tracker) tracker = new ActiveWindowTracker(qGuiApp);
        return *tracker;
    }

  signals:
    void activated(QWindow* window);

  private:
    explicit ActiveWindowTracker(QObject* parent) : QObject(parent) {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActiveWindowTracker::changed);
        last_ = QGuiApplication::focusWindow();
    }

    void changed(QWindow* window) {
        if (!window || window == last_) return;
        last_ = window;
        emit activated(window);
    }

    QPointer<QWindow> last_;
};

} // namespace

void onActivation(QWidget* window, std::function<void()> handler) {
    QObject::connect(&ActiveWindowTracker::instance(), &ActiveWindowTracker::activated, window,
                     [window, handler = std::move(handler)](QWindow* active) {
                         if (window->windowHandle() == active) handler();
                     });
}

} // namespace forms

#include "activation.moc"
