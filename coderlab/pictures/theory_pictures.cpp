#include "coderlab/pictures/theory_pictures.h"

#include "coderlab/model/segment_table.h"
#include "coderlab/pictures/diagram_painter.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace coderlab::pictures {
namespace {

const QColor kInk(Qt::black);
const QColor kGrid(160, 160, 160);

} // namespace

QImage CompressionCharacteristic() {
    QImage img = BlankPicture(461, 324);
    DiagramPainter d(img, kInk);
    QPainter& p = d.painter();

    // The plot: input 0..1 across, output 0..128 up.
    constexpr int x0 = 80, y0 = 268, xEnd = 440, yTop = 30;
    const auto X = [](double in) { return x0 + in * (xEnd - x0); };
    const auto Y = [](double out) { return y0 - out * (y0 - yTop) / 128.0; };
    constexpr std::array<double, 5> marks{0.0625, 0.125, 0.25, 0.5, 1.0};
    constexpr std::array<const char*, 5> markTexts{"0.0625", "0.125", "0.25", "0.5", "1.0"};

    // The grid, dotted.
    p.setPen(QPen(kGrid, 1, Qt::DotLine));
    for (int out = 16; out <= 128; out += 16)
        p.drawLine(QPointF(x0, Y(out)), QPointF(xEnd, Y(out)));
    for (double in : marks)
        p.drawLine(QPointF(X(in), y0), QPointF(X(in), yTop));
    p.setPen(QPen(kInk, 1));

    // The axes and their titles.
    d.arrow(x0, y0, x0, 8);
    d.arrow(x0, y0, 456, y0);
    d.legend(d.legend(x0 + 6, 14, QStringLiteral("U"), QStringLiteral("вых"), QStringLiteral("/U")), 14,
             QString(), QStringLiteral("вых макс"));
    const int inWidth = d.legendWidth(QStringLiteral("U/U"), QStringLiteral("вхвх макс"));
    d.legend(d.legend(454 - inWidth, y0 - 8, QStringLiteral("U"), QStringLiteral("вх"), QStringLiteral("/U")),
             y0 - 8, QString(), QStringLiteral("вх макс"));

    // The output scale, the segment numbers between its lines and the title of that column.
    for (int out = 0; out <= 128; out += 16) {
        const int y = static_cast<int>(std::lround(Y(out)));
        d.line(x0 - 3, y, x0, y);
        d.text(QRect(40, y - 8, x0 - 46, 16), QString::number(out), 11, false,
               Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int seg = 1; seg <= 8; ++seg)
        d.circledNumber(30, static_cast<int>(std::lround(Y(16 * seg - 8))), 8, seg, 10);
    p.save();
    p.translate(12, (y0 + yTop) / 2);
    p.rotate(-90);
    d.text(QRect(-100, -7, 200, 14), QStringLiteral("Сегменты кодирования"), 11);
    p.restore();

    // The input marks in two rows (the first two lie close together), the segments 5 to 8 between.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int x = static_cast<int>(std::lround(X(marks[i])));
        d.line(x, y0, x, y0 + 3);
        const int row = i == 0 ? 14 : 0;
        d.text(QRect(x - 25, y0 + 5 + row, 50, 13), QString::fromLatin1(markTexts[i]), 10);
    }
    for (int seg = 5; seg <= 8; ++seg) {
        const double mid = (marks[seg - 5] + marks[seg - 4]) / 2;
        d.circledNumber(static_cast<int>(std::lround(X(mid))), 310, 8, seg, 10);
    }

    // The characteristic: from the level 48 near the axis through the segment ends.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    QPainterPath curve(QPointF(X(1.0 / 32), Y(48)));
    for (int k = 0; k < 5; ++k)
        curve.lineTo(X(marks[k]), Y(64 + 16 * k));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    return img;
}

QImage SegmentChoiceTable() {
    QImage img = BlankPicture(554, 265);
    DiagramPainter d(img, kInk);

    constexpr int head = 40, rowH = 28, bottom = head + 8 * rowH; // 264
    constexpr int codeX = 300, refX = 372, stepX = 468, right = 553;
    const auto rowMid = [](double row) { return static_cast<int>(head + row * rowH + rowH / 2.0); };

    // The frame, the column heads and the rows of the table part.
    d.line(0, 0, right, 0);
    d.line(0, bottom, right, bottom);
    d.line(0, 0, 0, bottom);
    d.line(right, 0, right, bottom);
    d.line(0, head, right, head);
    for (int x : {codeX, refX, stepX})
        d.line(x, 0, x, bottom);
    for (int r = 1; r < 8; ++r)
        d.line(codeX, head + r * rowH, right, head + r * rowH);
    const int clockX[] = {20, 110, 200};
    for (int t = 0; t < 3; ++t)
        d.text(QRect(clockX[t] - 10, 0, 66, head), QStringLiteral("Такт %1").arg(t + 2), 12, true);
    d.text(QRect(codeX, 0, refX - codeX, head), QStringLiteral("Разряды\n2 3 4"), 12, true);
    d.text(QRect(refX, 0, stepX - refX, head), QStringLiteral("Основной\nэталон"), 12, true);
    d.text(QRect(stepX, 0, right - stepX, head), QStringLiteral("Шаг Δi"), 12, true);

    // One row a segment, the highest first.
    for (int r = 0; r < 8; ++r) {
        const Segment& s = SegmentTable[7 - r];
        const QRect row(0, head + r * rowH, 0, rowH);
        const QString code =
            QStringLiteral("%1 %2 %3").arg(s.number >> 2 & 1).arg(s.number >> 1 & 1).arg(s.number & 1);
        d.text(QRect(codeX, row.top(), refX - codeX, rowH), code, 13);
        d.text(QRect(refX, row.top(), stepX - refX, rowH), QString::number(s.base), 13);
        const QString step = s.quantStep == 1 ? QStringLiteral("Δ") : QStringLiteral("%1Δ").arg(s.quantStep);
        d.text(QRect(stepX, row.top(), right - stepX, rowH), step, 13);
    }

    // The decision tree: each node compares with its reference; 1 (at or above) leads up, 0 down.
    struct Node {
        int clock;  // 0, 1, 2 for clocks 2, 3, 4
        double row; // the middle of the rows it decides between
        int reference;
    };
    constexpr int nodeW = 46, nodeH = 20;
    const auto nodeRect = [&](const Node& n) {
        return QRect(clockX[n.clock], rowMid(n.row) - nodeH / 2, nodeW, nodeH);
    };
    const auto edge = [&](const QRect& from, QPoint to, bool one) {
        const QPoint a(from.right() + 1, from.center().y());
        d.line(a.x(), a.y(), to.x(), to.y());
        const QPoint mid = (a + to) / 2;
        d.text(QRect(mid.x() - 12, mid.y() - (one ? 16 : 0), 12, 16),
               one ? QStringLiteral("1") : QStringLiteral("0"), 10);
    };
    const std::array<Node, 7> nodes{{
        {0, 3.5, 128},
        {1, 1.5, 512},
        {1, 5.5, 32},
        {2, 0.5, 1024},
        {2, 2.5, 256},
        {2, 4.5, 64},
        {2, 6.5, 16},
    }};
    for (const Node& n : nodes) {
        const QRect r = nodeRect(n);
        d.painter().setBrush(Qt::NoBrush);
        d.painter().drawRect(r);
        d.painter().setBrush(kInk);
        d.text(r, QString::number(n.reference) + QStringLiteral("Δ"), 11);
        const double half = n.clock == 0 ? 2 : n.clock == 1 ? 1 : 0.5;
        if (n.clock < 2) {
            edge(r, QPoint(clockX[n.clock + 1] - 1, rowMid(n.row - half)), true);
            edge(r, QPoint(clockX[n.clock + 1] - 1, rowMid(n.row + half)), false);
        } else {
            d.arrow(r.right() + 1, r.center().y(), codeX - 8, rowMid(n.row - 0.5));
            d.arrow(r.right() + 1, r.center().y(), codeX - 8, rowMid(n.row + 0.5));
            d.text(QRect(codeX - 24, rowMid(n.row - 0.5) - 15, 12, 14), QStringLiteral("1"), 10);
            d.text(QRect(codeX - 24, rowMid(n.row + 0.5) + 1, 12, 14), QStringLiteral("0"), 10);
        }
    }
    return img;
}

QImage CoderScheme() {
    QImage img = BlankPicture(489, 404);
    DiagramPainter d(img, kInk, {}, 12);

    const QRect comparator(QPoint(420, 6), QPoint(454, 52));
    const QRect gen1(QPoint(26, 84), QPoint(196, 110)), gen2(QPoint(230, 84), QPoint(400, 110));
    const QRect keys(QPoint(20, 142), QPoint(410, 168));
    const QRect select(QPoint(120, 198), QPoint(310, 224));
    const QRect reg(QPoint(120, 254), QPoint(330, 312));
    const QRect conv(QPoint(392, 254), QPoint(446, 312));
    d.coderBlocks({comparator, gen1, gen2, keys, select, reg, conv});

    // The sample input into the comparator.
    constexpr int inLine = 18, uetLine = 42;
    d.terminal(10, inLine);
    d.arrow(13, inLine, comparator.left() - 1, inLine);
    d.legend(150, inLine - 5, QStringLiteral("U"), QStringLiteral("АИМ-2ГР"));

    // The generators' poles through their switches (drawn open) into the Uэт line.
    const int poles[] = {gen1.center().x(), gen2.center().x()};
    d.arrow(poles[0], uetLine, comparator.left() - 1, uetLine);
    d.legend(330, uetLine - 5, QStringLiteral("U"), QStringLiteral("эт"));
    for (int i = 0; i < 2; ++i) {
        const int x = poles[i];
        d.line(x, uetLine, x, 50);
        d.line(x, 74, x, gen1.top() - 1);
        d.line(x, 74, x + 11, 54);
        d.sign(x + 8, gen1.top() - 5, i == 0 ? QStringLiteral("−") : QStringLiteral("+"));
    }

    // The comparator's clock, and its output round the right into the top of ЦР.
    const int cx = comparator.center().x();
    d.line(cx, comparator.bottom() + 1, cx, 59);
    d.clockLegend(cx, 62, true);
    d.line(comparator.right() + 1, 29, 476, 29);
    d.line(476, 29, 476, 240);
    d.line(476, 240, 322, 240);
    d.arrow(322, 240, 322, reg.top() - 1);

    // The numbered lines: the keys of БКЭ into each generator, the outputs of БВС into БКЭ, code
    // bits 2 to 8 into БВС.
    for (int k = 0; k < 11; ++k) {
        for (int left : {gen1.left() + 10, gen2.left() + 10}) {
            const int x = left + 15 * k;
            d.arrow(x, keys.top() - 1, x, gen1.bottom() + 1);
            d.lineNumber(x, (gen1.bottom() + keys.top()) / 2 + 3, k + 1);
        }
        const int x = select.left() + 15 + 16 * k;
        d.arrow(x, select.top() - 1, x, keys.bottom() + 1);
        d.lineNumber(x, (keys.bottom() + select.top()) / 2 + 3, k + 1);
    }
    for (int bit = 2; bit <= 8; ++bit) {
        const int x = select.left() + 31 + 24 * (bit - 2);
        d.arrow(x, reg.top() - 1, x, select.bottom() + 1);
        d.lineNumber(x, (select.bottom() + reg.top()) / 2 + 3, bit);
    }

    // Code bit 1, the sign, from the left of ЦР round into the left of БКЭ.
    d.line(reg.left() - 1, 262, 8, 262);
    d.line(8, 262, 8, 155);
    d.arrow(8, 155, keys.left() - 1, 155);
    d.lineNumber(100, 262, 1);

    // The clock of ЦР from the left.
    d.arrow(51, 300, reg.left() - 1, 300);
    d.clockLegend(48, 300, true);

    // The code word to ПК, its eight lines numbered; the clock of ПК from below; ИКМгр out.
    for (int k = 0; k < 8; ++k) {
        const int y = 260 + 7 * k;
        d.line(reg.right() + 1, y, conv.left() - 1, y);
        d.lineNumber((reg.right() + conv.left()) / 2, y, k + 1, 8);
    }
    const int kx = conv.center().x();
    d.line(kx, conv.bottom() + 1, kx, 320);
    d.clockLegend(kx, 323, true);
    d.arrow(conv.right() + 1, 283, 487, 283);
    d.legend(449, 276, QStringLiteral("ИКМ"), QStringLiteral("гр"));
    return img;
}

} // namespace coderlab::pictures
