#pragma once
// A numeric edit: its Value is a floating-point number read from its text with the locale's decimal
// separator (thousands separators allowed); a text that cannot be read as a number gives 0. While it
// is not being edited it shows its number with the locale's thousands separators and at most one
// decimal; while it has the focus it shows the number plainly.
#include <QLineEdit>

namespace forms {

class NumericEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumericEdit(QWidget* parent = nullptr);

    double Value() const;
    void setValue(double v);

    // The texts the edit shows for a number: with thousands separators, and plain for editing.
    static QString displayText(double v);
    static QString editText(double v);

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

} // namespace forms
