/*
 * Fills its whole rectangle with one colour, which WA_OpaquePaintEvent relies on, and lets mouse
 * events through.
 */
#include "forms/lamp.h"

#include <QPainter>

namespace forms {

Lamp::Lamp(const QColor& light, QWidget* parent) : QWidget(parent), light_(light) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Lamp::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), light_);
}

} // namespace forms
