#pragma once
// The push button of the window programs: Space presses the focused button, as with any Qt button,
// and so does Enter (the main keyboard's or the keypad's), once per key press. Enter reaches only
// the focused control, so an Enter typed in an edit presses no button.
#include <QPushButton>

namespace forms {

class PushButton : public QPushButton {
    Q_OBJECT
  public:
    PushButton(const QString& text, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace forms
