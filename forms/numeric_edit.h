#pragma once
// A numeric edit: its Value is a floating-point number read from its text; a text that cannot be
// read as a number gives 0. While it is not being edited it shows its number with thousands
// separators, rounded to its number of decimal places (trailing zeros left out); while it has the
// focus it shows the number plainly. It never steps its value by wheel or keys.
//
// Its format says how the text is read. By default: with the locale's decimal separator and
// thousands separators allowed, any text may be typed. With `eitherPoint`: "," and "." are both the
// decimal point whatever the locale, the number is shown with the comma, and only what a number can
// hold may be typed (digits, one leading sign, one decimal point).
#include <QLineEdit>

#include <optional>

namespace forms {

struct NumericFormat {
    int decimals = 1;
    bool eitherPoint = false;
};

class NumericEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumericEdit(QWidget* parent = nullptr);

    void setFormat(const NumericFormat& format);
    const NumericFormat& format() const { return format_; }

    double Value() const;
    void setValue(double v);

    // The texts the edit shows for a number: with thousands separators, and plain for editing.
    QString displayText(double v) const;
    QString editText(double v) const;

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    std::optional<double> readNumber(const QString& text) const;
    QString formatted(double v, bool grouped) const;

    NumericFormat format_;
};

} // namespace forms
