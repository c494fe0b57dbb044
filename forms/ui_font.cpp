/*
 * Both functions size text in pixels rather than points, so it keeps its proportion to layouts
 * given in pixels whatever the screen's DPI.
 */
#include "forms/ui_font.h"

#include <QApplication>
#include <QStyleFactory>

namespace forms {

QFont uiFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void initApplicationLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(uiFont(11));
}

} // namespace forms
