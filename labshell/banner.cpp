/*
 * Paints one picture from left to right: a curve with sample dots, an arrow and a row of slots.
 * The curve's dots and the slots evaluate the same function at the same instants, (k + 0.5) /
 * kSamples, so dot k on the left is the value whose bits fill slot k on the right. The helpers
 * share only the painter, and each leaves its pen and brush changed for the next.
 */
#include "labshell/banner.h"

#include "forms/ui_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace labshell {
namespace {

constexpr int kSamples = 12;
constexpr double kPi = 3.14159265358979323846;

// The signal, -1..1, at t in 0..1.
double signal(double t) {
    // The amplitudes add up to 0.92, which keeps the sum inside the -1..1 that codeWord and the
    // drawing scale expect.
    return 0.62 * std::sin(2 * kPi * 1.3 * t) + 0.3 * std::sin(2 * kPi * 3.1 * t + 0.7);
}

// The 8-bit code word of a sample: the sign, then seven bits of its magnitude.
std::array<bool, 8> codeWord(double v) {
    std::array<bool, 8> bits{};
    bits[0] = v >= 0;
    // For v = -0.5 the sign bit is false and 63.5 rounds to 64, giving 0 1000000. The clamp keeps
    // a magnitude beyond 1 within seven bits.
    const int magnitude = std::min(127, static_cast<int>(std::lround(std::abs(v) * 127)));
    for (int i = 0; i < 7; ++i)
        bits[1 + i] = (magnitude >> (6 - i)) & 1;
    return bits;
}

void drawSampledSignal(QPainter& p, const QRect& r) {
    const int mid = r.center().y();
    const auto y = [&](double v) { return mid - v * (r.height() / 2 - 4); };
    p.setPen(QPen(QColor(0x9f, 0xc7, 0xe0), 1));
    p.drawLine(r.left(), mid, r.right(), mid);
    QPainterPath wave;
    for (int x = 0; x <= r.width(); ++x) {
        const QPointF pt(r.left() + x, y(signal(double(x) / r.width())));
        x == 0 ? wave.moveTo(pt) : wave.lineTo(pt);
    }
    p.setPen(QPen(QColor(0x7f, 0xe0, 0xff), 2));
    p.drawPath(wave);
    p.setPen(QPen(QColor(0xff, 0xd2, 0x40), 2));
    p.setBrush(QColor(0xff, 0xd2, 0x40));
    for (int k = 0; k < kSamples; ++k) {
        const double t = (k + 0.5) / kSamples;
        const QPointF top(r.left() + t * r.width(), y(signal(t)));
        p.drawLine(QPointF(top.x(), mid), top);
        p.drawEllipse(top, 2.5, 2.5);
    }
}

void drawArrow(QPainter& p, QPoint from, QPoint to) {
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(from, to);
    p.setBrush(Qt::white);
    // The head's offsets are fixed, so it only fits an arrow that points right.
    const QPolygon head{to, to + QPoint(-9, -5), to + QPoint(-9, 5)};
    p.drawPolygon(head);
}

// The channel frame: one time slot per sample, each holding its code word as a line of pulses.
void drawFrame(QPainter& p, const QRect& r) {
    // Whole pixels per slot: a width of 426 gives 35, and the 6 pixels left over stay empty at the
    // right.
    const int slot = r.width() / kSamples;
    p.setFont(forms::uiFont(10));
    for (int k = 0; k < kSamples; ++k) {
        const QRect box(r.left() + k * slot, r.top(), slot, r.height());
        p.setPen(QPen(QColor(0x9f, 0xc7, 0xe0), 1));
        p.setBrush(k == 0 ? QColor(0x2f, 0x5f, 0x8f) : QColor(0x15, 0x3d, 0x62));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0xcf, 0xe4, 0xf2));
        p.drawText(box.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(k));

        const auto bits = codeWord(signal((k + 0.5) / kSamples));
        const double bit = (slot - 6) / 8.0;
        const int high = box.bottom() - 26, low = box.bottom() - 8;
        QPainterPath pulses;
        pulses.moveTo(box.left() + 3, low);
        for (int i = 0; i < 8; ++i) {
            const double x0 = box.left() + 3 + i * bit;
            const int level = bits[i] ? high : low;
            // At the same x as the previous point, this draws the vertical edge when the level
            // changes; equal neighbouring bits run on as one flat line.
            pulses.lineTo(x0, level);
            pulses.lineTo(x0 + bit, level);
        }
        pulses.lineTo(box.left() + 3 + 8 * bit, low);
        p.setPen(QPen(QColor(0xff, 0xd2, 0x40), 1.5));
        // Without this the slot's own brush would fill the area under the pulses.
        p.setBrush(Qt::NoBrush);
        p.drawPath(pulses);
    }
}

} // namespace

QPixmap paintBanner(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(0x0b, 0x2a, 0x4a));
    sky.setColorAt(1, QColor(0x1d, 0x6a, 0x8a));
    p.fillRect(pixmap.rect(), sky);

    p.setPen(Qt::white);
    p.setFont(forms::uiFont(22, true));
    p.drawText(QRect(0, 10, size.width(), 34), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Формирование канального цифрового сигнала"));

    const int top = 58, height = size.height() - top - 16;
    // This must be the first helper called: it strokes the wave without setting a brush, so a
    // brush left by another helper would fill the curve.
    drawSampledSignal(p, QRect(20, top, 220, height));
    drawArrow(p, QPoint(252, top + height / 2), QPoint(292, top + height / 2));
    drawFrame(p, QRect(304, top + 8, size.width() - 304 - 20, height - 16));
    return pixmap;
}

} // namespace labshell
