#include "forms/numeric_edit.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace forms {
namespace {

std::optional<double> readNumber(const QString& text) {
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString formatted(double v, bool grouped) {
    QLocale loc;
    loc.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    if (std::abs(v) >= 1e15) return loc.toString(v, 'f', 0); // whole already, and no room to round
    const double tenths = std::round(v * 10) / 10;
    if (tenths == std::floor(tenths)) return loc.toString(tenths == 0 ? 0.0 : tenths, 'f', 0);
    return loc.toString(tenths, 'f', 1);
}

} // namespace

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    setValue(0);
}

double NumericEdit::Value() const {
    return readNumber(text()).value_or(0.0);
}

void NumericEdit::setValue(double v) {
    setText(hasFocus() ? editText(v) : displayText(v));
}

QString NumericEdit::displayText(double v) {
    return formatted(v, true);
}
QString NumericEdit::editText(double v) {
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
