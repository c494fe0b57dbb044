/*
 * Draws a widget as one plain rectangle of its light colour.
 */
#include "forms/lamp.h"

#include <QPainter>

namespace forms {

Lamp::Lamp(const QColor& light, QWidget* parent) : QWidget(parent), light_(light) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then skips erasing the background, so paintEvent must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Lamp::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), light_);
}

Lamp* makeLamp(QWidget* parent, const QString& objectName, const QColor& light, QRect place) {
    auto* l = new Lamp(light, parent);
    l->setObjectName(objectName);
    l->setGeometry(place);
    return l;
}

} // namespace forms
