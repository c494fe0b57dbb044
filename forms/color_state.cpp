/*
 * Marks a box by changing the Base colour in its own palette and storing the state in a dynamic
 * property, from which it is read back without looking at colours. Setting neutral takes the
 * application's button colour as it is at that moment.
 */
#include "forms/color_state.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace forms {
namespace {
constexpr char kStateProperty[] = "labColorState";
}

void setColorState(QWidget* box, ColorState state) {
    QPalette p = box->palette();
    const QColor face = state == ColorState::Red     ? clRed
                        : state == ColorState::Green ? clGreen
                                                     : QApplication::palette().color(QPalette::Button);
    p.setColor(QPalette::Base, face);
    box->setPalette(p);
    box->setProperty(kStateProperty, static_cast<int>(state));
}

ColorState colorState(const QWidget* box) {
    const QVariant v = box->property(kStateProperty);
    return v.isValid() ? static_cast<ColorState>(v.toInt()) : ColorState::Neutral;
}

} // namespace forms
