#pragma once
// The window class of the form programs: a top-level widget with a client area of a given size,
// the frames the forms use, centring at first show, and the show that activates the window and
// focuses its first control in tab order.
#include <QWidget>

#include <functional>
#include <map>

class QEventLoop;

namespace forms {

class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);

    // A fixed single-line border; `minimize` adds the minimize box to the close box.
    void setFixedFrame(const QString& caption, int clientWidth, int clientHeight, bool minimize = false);
    // A sizeable border with minimize and maximize boxes, given by its outer size and place on screen.
    void setSizeableFrame(const QString& caption, int outerWidth, int outerHeight, int left, int top);

    // Shows the window, makes it the active window and gives the focus to its first control in tab
    // order that can take it.
    void showActivated();
    // The show of a link: hides this window, runs `next`'s FormShow, shows `next` as the active
    // window with the focus on its first tab control, then runs its FormActivate.
    void goOn(Form* next);
    // Shows the window as a modal one: the program's other windows take no input until it hides.
    // Returns then, and the window that was active before is made active again.
    void showModal();

    // What following the link `control` of this window does; the program block wires the links
    // (a window knows no other window). Wiring a name that is no control of the window, and
    // following a link that nothing wired, are errors of the program: each throws a
    // std::logic_error that names the window and the control.
    void setLink(const QString& control, std::function<void()> go);
    void followLink(const QString& control);

    // The window's own show and activation handlers, run by the show of a link (and by the
    // window itself where it restarts), never by a restore from minimised.
    virtual void FormShow() {}
    virtual void FormActivate() {}

    // The first control in tab order that can take the focus, or nullptr.
    QWidget* firstTabControl() const;

    // Runs when the window is asked to close (close box, system menu, Alt+F4 or close()).
    std::function<void()> onClose;

    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    std::map<QString, std::function<void()>> links_;
    // Makes the framed window the outer size asked for, once a window manager's frame is known.
    void fitOuterSize();
    // Makes the program's window that was active last before this one the active window again.
    void handActivationBack();

    QEventLoop* modalLoop_ = nullptr; // while shown by showModal
    QSize outerSize_;                 // asked for by setSizeableFrame; corrected from the real frame once
    bool centreOnShow_ = true;
    bool placed_ = false;
    unsigned long long activeSince_ = 0; // when the window last became the active one; 0: never
};

// The room a window frame takes around the client area, for windows given by their outer size.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 34;

} // namespace forms
