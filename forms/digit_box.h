#pragma once
// A one-digit masked box (the edit mask "9;1;_"): a single optional digit position, shown as "_"
// while it is empty. Its text is "" or the one digit. A digit typed replaces the digit held, as the
// one position of the mask is overwritten; Backspace and Delete empty the box; no other character
// gets in.
#include <QLineEdit>

namespace forms {

class DigitBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit DigitBox(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace forms
