/*
 * Draws diagram parts through one painter that stays open on the image for the object's lifetime,
 * so the image must outlive it. The constructor shifts the coordinates and sets a thin ink pen and
 * an ink brush. Later calls rely on that state, so a method that changes the brush puts it back,
 * while the font is set anew before each text.
 */
#include "coderlab/pictures/diagram_painter.h"

#include "forms/ui_font.h"

#include <QPolygon>

namespace coderlab::pictures {

DiagramPainter::DiagramPainter(QImage& img, QColor ink, QPoint origin, int blockFont)
    : ink_(ink), blockFont_(blockFont), p_(&img) {
    // With origin (8, 24), the point (20, 48) lands on pixel (12, 24).
    p_.translate(-origin.x(), -origin.y());
    p_.setPen(QPen(ink_, 1));
    p_.setBrush(ink_);
}

void DiagramPainter::block(const QRect& r, const QString& name) {
    p_.fillRect(QRect(r.left(), r.top(), r.width(), 2), ink_);
    // QRect's bottom and right are the last pixels inside, so a bottom of 187 fills rows 186 and
    // 187.
    p_.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), ink_);
    p_.fillRect(QRect(r.left(), r.top(), 2, r.height()), ink_);
    p_.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), ink_);
    p_.setFont(forms::uiFont(blockFont_, true));
    p_.drawText(r, Qt::AlignCenter, name);
}

void DiagramPainter::coderBlocks(const CoderBlocks& b) {
    block(b.comparator, QStringLiteral("К"));
    block(b.gen1, QStringLiteral("ГЭН1"));
    block(b.gen2, QStringLiteral("ГЭН2"));
    block(b.keys, QStringLiteral("БКЭ"));
    block(b.select, QStringLiteral("БВС"));
    block(b.reg, QStringLiteral("ЦР"));
    block(b.conv, QStringLiteral("ПК"));
}

void DiagramPainter::line(int x1, int y1, int x2, int y2) {
    p_.drawLine(x1, y1, x2, y2);
}

void DiagramPainter::arrow(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y2);
    // The signs give the direction of travel. Any horizontal travel selects a sideways head, even
    // on a slanted line; the ink brush fills it.
    const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    QPolygon head;
    if (dx != 0)
        head << QPoint(x2, y2) << QPoint(x2 - 6 * dx, y2 - 3) << QPoint(x2 - 6 * dx, y2 + 3);
    else
        head << QPoint(x2, y2) << QPoint(x2 - 3, y2 - 6 * dy) << QPoint(x2 + 3, y2 - 6 * dy);
    p_.drawPolygon(head);
}

void DiagramPainter::terminal(int x, int y) {
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QPoint(x, y), 3, 3);
    p_.setBrush(ink_);
}

// The returned x lets a caller continue a legend with a second call, where an empty main text puts
// another index straight after the first part.
int DiagramPainter::legend(int x, int baseline, const QString& main, const QString& index,
                           const QString& tail) {
    const QFont big = forms::uiFont(12), small = forms::uiFont(9);
    p_.setFont(big);
    p_.drawText(x, baseline, main);
    x += QFontMetrics(big).horizontalAdvance(main);
    if (!index.isEmpty()) {
        p_.setFont(small);
        p_.drawText(x, baseline + 3, index);
        x += QFontMetrics(small).horizontalAdvance(index);
    }
    if (!tail.isEmpty()) {
        p_.setFont(big);
        p_.drawText(x, baseline, tail);
        x += QFontMetrics(big).horizontalAdvance(tail);
    }
    return x;
}

// Must use the same font sizes as legend, because callers subtract this width to place a legend by
// its right end.
int DiagramPainter::legendWidth(const QString& main, const QString& index, const QString& tail) const {
    return QFontMetrics(forms::uiFont(12)).horizontalAdvance(main + tail) +
           QFontMetrics(forms::uiFont(9)).horizontalAdvance(index);
}

void DiagramPainter::clockLegend(int x, int y, bool legendLeft) {
    terminal(x, y);
    const int w = legendWidth(QStringLiteral("ГО"));
    legend(legendLeft ? x - 6 - w : x + 6, y + 4, QStringLiteral("ГО"));
    legend(x - 14, y + 20, QStringLiteral("U"), QStringLiteral("упр т"));
}

void DiagramPainter::sign(int x, int y, const QString& s) {
    p_.setFont(forms::uiFont(14, true));
    p_.drawText(x, y, s);
}

// Call this after the line is drawn, since it erases a gap in it for the digits.
void DiagramPainter::lineNumber(int x, int y, int n, int pixelSize) {
    const QFont f = forms::uiFont(pixelSize);
    const QFontMetrics m(f);
    const QString s = QString::number(n);
    const int w = m.horizontalAdvance(s) + 2, h = m.capHeight() + 2;
    const QRect r(x - w / 2, y - h / 2, w, h);
    p_.save();
    // Clear mode wipes pixels to transparent, where normal painting with a transparent colour
    // would change nothing. The restore brings normal drawing back before the digits.
    p_.setCompositionMode(QPainter::CompositionMode_Clear);
    p_.fillRect(r, Qt::transparent);
    p_.restore();
    p_.setFont(f);
    // Four pixels more above and below keep the centre and leave room for the font's full height.
    p_.drawText(QRect(r.left(), r.top() - 4, r.width(), r.height() + 8), Qt::AlignCenter, s);
}

void DiagramPainter::circledNumber(int x, int y, int r, int n, int pixelSize) {
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QPoint(x, y), r, r);
    p_.setBrush(ink_);
    // The odd side keeps the centre exact: radius 8 around 30 spans 22 to 38.
    text(QRect(x - r, y - r, 2 * r + 1, 2 * r + 1), QString::number(n), pixelSize);
}

void DiagramPainter::text(const QRect& r, const QString& s, int pixelSize, bool bold, int flags) {
    p_.setFont(forms::uiFont(pixelSize, bold));
    p_.drawText(r, flags, s);
}

QImage BlankPicture(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before drawing.
    img.fill(Qt::transparent);
    return img;
}

} // namespace coderlab::pictures
