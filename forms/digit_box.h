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

// A box of 13 x 21 pixels placed by its top-left corner, holding `text`.
DigitBox* makeDigitBox(QWidget* parent, const QString& objectName, int x, int y,
                       const QString& text = QStringLiteral("0"));

} // namespace forms
