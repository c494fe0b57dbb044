#include "forms/numeric_edit.h"

#include <QLocale>
#include <QRegularExpression>
#include <QValidator>

#include <cmath>
#include <optional>

namespace forms {
namespace {

// A number as it may be typed when both points are decimal points.
const QRegularExpression& numberChars() {
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?$"));
    return re;
}

// Refuses any change that leaves the text with more than a number can hold.
class NumberCharsValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return numberChars().match(input).hasMatch() ? Acceptable : Invalid;
    }
};

// The conventions the number is shown with when both points read: the decimal comma.
QLocale commaLocale() {
    return QLocale(QLocale::Russian, QLocale::Russia);
}

} // namespace

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    setValue(0);
}

void NumericEdit::setFormat(const NumericFormat& format) {
    const double v = Value();
    format_ = format;
    setValidator(format_.eitherPoint ? new NumberCharsValidator(this) : nullptr);
    setValue(v);
}

std::optional<double> NumericEdit::readNumber(const QString& text) const {
    bool ok = false;
    double v = 0;
    if (format_.eitherPoint) {
        QString t = text;
        t.remove(commaLocale().groupSeparator()); // as the edit shows it
        if (!numberChars().match(t).hasMatch() || !t.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            return std::nullopt;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        v = QLocale::c().toDouble(t, &ok);
    } else {
        v = QLocale().toDouble(text.trimmed(), &ok);
    }
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString NumericEdit::formatted(double v, bool grouped) const {
    QLocale loc = format_.eitherPoint ? commaLocale() : QLocale();
    loc.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    if (std::abs(v) >= 1e15) return loc.toString(v, 'f', 0); // whole already, and no room to round
    const double scale = std::pow(10.0, format_.decimals);
    const double rounded = std::round(v * scale) / scale;
    if (rounded == std::floor(rounded)) return loc.toString(rounded == 0 ? 0.0 : rounded, 'f', 0);
    QString s = loc.toString(rounded, 'f', format_.decimals);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s;
}

double NumericEdit::Value() const {
    return readNumber(text()).value_or(0.0);
}

void NumericEdit::setValue(double v) {
    setText(hasFocus() ? editText(v) : displayText(v));
}

QString NumericEdit::displayText(double v) const {
    return formatted(v, true);
}
QString NumericEdit::editText(double v) const {
    return formatted(v, false);
}

void NumericEdit::focusInEvent(QFocusEvent* e) {
    if (const auto v = readNumber(text())) setText(editText(*v));
    QLineEdit::focusInEvent(e);
}

void NumericEdit::focusOutEvent(QFocusEvent* e) {
    // A text that is no number stays as typed (it reads as 0).
    if (const auto v = readNumber(text())) setText(displayText(*v));
    QLineEdit::focusOutEvent(e);
}

} // namespace forms
