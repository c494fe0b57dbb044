/*
 * Draws the mark on opaque white, then turns the white into transparency pixel by pixel.
 */
#include "coderlab/pictures/delta_volt_mark.h"

#include "forms/ui_font.h"

#include <QPainter>

namespace coderlab::pictures {

QImage DeltaVoltMark() {
    QImage img(23, 15, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(QColor(37, 67, 124));
        p.setFont(forms::uiFont(12, true));
        p.drawText(img.rect(), Qt::AlignCenter, QString::fromUtf8("Δ,В"));
    }
    // The ground drawn transparent: white pixels become clear.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    // The mask leaves alpha out of the comparison. Only exact white is cleared, so blended pixels
    // at the edges of the characters stay opaque.
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu) row[x] = 0;
    }
    return out;
}

} // namespace coderlab::pictures
