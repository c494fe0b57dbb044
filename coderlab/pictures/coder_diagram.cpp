#include "coderlab/pictures/coder_diagram.h"

#include "forms/ui_font.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <array>

namespace coderlab::pictures {
namespace {

// The ink of the lines and names: black, readable on the window's face and on both lamp colours.
const QColor kInk(0, 0, 0);

// The lefts of the boxes that sit on the arrows, in window coordinates; each arrow runs through the
// middle of its box.
constexpr std::array<int, 11> kGen1Keys{37, 56, 74, 92, 110, 128, 147, 165, 183, 201, 219};
constexpr std::array<int, 11> kGen2Keys{278, 296, 314, 332, 350, 368, 387, 405, 423, 441, 459};
constexpr std::array<int, 11> kSelectOuts{169, 187, 205, 223, 241, 259, 278, 296, 314, 332, 350};
constexpr std::array<int, 7> kCodeBits{187, 214, 241, 269, 296, 323, 350};
constexpr int kSignBit = 126;
constexpr int kBoxHalf = 6;

// The lines of the output poles of the generators and the gaps that the switch pictures cover.
constexpr int kGen1Pole = 141, kGen2Pole = 380;
constexpr int kUetLine = 80;

class Drawing {
  public:
    explicit Drawing(QImage& img) : p_(&img) {
        p_.translate(-kDiagramAt.x(), -kDiagramAt.y());
        p_.setPen(QPen(kInk, 1));
        p_.setBrush(kInk);
    }

    // A block: a frame two pixels wide along the inside of `r`, its name in the middle.
    void block(const QRect& r, const QString& name) {
        p_.fillRect(QRect(r.left(), r.top(), r.width(), 2), kInk);
        p_.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), kInk);
        p_.fillRect(QRect(r.left(), r.top(), 2, r.height()), kInk);
        p_.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), kInk);
        p_.setFont(forms::uiFont(13, true));
        p_.drawText(r, Qt::AlignCenter, name);
    }

    void line(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

    // A line ending in an arrowhead at (x2, y2); lines run straight across or down and up.
    void arrow(int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y2);
        const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
        QPolygon head;
        if (dx != 0)
            head << QPoint(x2, y2) << QPoint(x2 - 6 * dx, y2 - 3) << QPoint(x2 - 6 * dx, y2 + 3);
        else
            head << QPoint(x2, y2) << QPoint(x2 - 3, y2 - 6 * dy) << QPoint(x2 + 3, y2 - 6 * dy);
        p_.drawPolygon(head);
    }

    void terminal(int x, int y) {
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(QPoint(x, y), 3, 3);
        p_.setBrush(kInk);
    }

    // A legend such as U with the index АИМ-2ГР, its left end at x and its baseline at y; gives the
    // x of its right end.
    int legend(int x, int baseline, const QString& main, const QString& index = {},
               const QString& tail = {}) {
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
    int legendWidth(const QString& main, const QString& index = {}, const QString& tail = {}) {
        return QFontMetrics(forms::uiFont(12)).horizontalAdvance(main + tail) +
               QFontMetrics(forms::uiFont(9)).horizontalAdvance(index);
    }

    // A clock input: a terminal at (x, y) with the legends ГО and Uупрт beside and below it.
    void clockLegend(int x, int y, bool legendLeft) {
        terminal(x, y);
        const int w = legendWidth(QStringLiteral("ГО"));
        legend(legendLeft ? x - 6 - w : x + 6, y + 4, QStringLiteral("ГО"));
        legend(x - 14, y + 20, QStringLiteral("U"), QStringLiteral("упр т"));
    }

    void sign(int x, int y, const QString& s) {
        p_.setFont(forms::uiFont(14, true));
        p_.drawText(x, y, s);
    }

  private:
    QPainter p_;
};

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

QImage CoderDiagram() {
    QImage img = blank(592, 454);
    Drawing d(img);
    using namespace blocks;

    d.block(Comparator, QStringLiteral("К"));
    d.block(Gen1, QStringLiteral("ГЭН1"));
    d.block(Gen2, QStringLiteral("ГЭН2"));
    d.block(KeyBlock, QStringLiteral("БКЭ"));
    d.block(SegmentSelect, QStringLiteral("БВС"));
    d.block(CodeRegister, QStringLiteral("ЦР"));
    d.block(CodeConverter, QStringLiteral("ПК"));

    // The sample input, top left, into the comparator.
    d.terminal(20, 48);
    d.arrow(23, 48, Comparator.left() - 1, 48);
    {
        const QString u = QStringLiteral("U"), idx = QStringLiteral("АИМ-2ГР"), eq = QStringLiteral(" =");
        d.legend(205 - d.legendWidth(u, idx, eq), 39, u, idx, eq);
    }

    // The Uэт line: the output poles of both generators, through their switches, into the comparator.
    d.arrow(kGen1Pole, kUetLine, Comparator.left() - 1, kUetLine);
    {
        const QString u = QStringLiteral("U"), idx = QStringLiteral("эт"), eq = QStringLiteral(" =");
        d.legend(417 - d.legendWidth(u, idx, eq), 66, u, idx, eq);
    }
    d.line(kGen1Pole, kUetLine, kGen1Pole, 88);
    d.line(kGen1Pole, 117, kGen1Pole, Gen1.top() - 1);
    d.line(kGen2Pole, kUetLine, kGen2Pole, 88);
    d.line(kGen2Pole, 118, kGen2Pole, Gen2.top() - 1);
    d.sign(kGen1Pole + 8, Gen1.top() - 6, QStringLiteral("−"));
    d.sign(kGen2Pole + 8, Gen2.top() - 6, QStringLiteral("+"));

    // The comparator's clock, and its output down the right edge into the right side of ЦР.
    d.line(545, Comparator.bottom() + 1, 545, 108);
    d.clockLegend(545, 111, true);
    d.line(Comparator.right() + 1, 60, 572, 60);
    d.line(572, 60, 572, 355);
    d.line(572, 355, 430, 355);
    d.line(430, 355, 430, 373);
    d.arrow(430, 373, CodeRegister.right() + 1, 373);

    // The keys of БКЭ into each generator, the outputs of БВС into БКЭ, the code bits into БВС.
    for (int left : kGen1Keys)
        d.arrow(left + kBoxHalf, KeyBlock.top() - 1, left + kBoxHalf, Gen1.bottom() + 1);
    for (int left : kGen2Keys)
        d.arrow(left + kBoxHalf, KeyBlock.top() - 1, left + kBoxHalf, Gen2.bottom() + 1);
    for (int left : kSelectOuts)
        d.arrow(left + kBoxHalf, SegmentSelect.top() - 1, left + kBoxHalf, KeyBlock.bottom() + 1);
    for (int left : kCodeBits)
        d.arrow(left + kBoxHalf, CodeRegister.top() - 1, left + kBoxHalf, SegmentSelect.bottom() + 1);

    // The sign bit from the left side of ЦР, past its digit, up into БКЭ.
    d.line(CodeRegister.left() - 1, 376, kSignBit + kBoxHalf, 376);
    d.arrow(kSignBit + kBoxHalf, 376, kSignBit + kBoxHalf, KeyBlock.bottom() + 1);

    // The clock of ЦР from the left.
    d.arrow(63, 396, CodeRegister.left() - 1, 396);
    d.clockLegend(60, 396, true);

    // The code word from ЦР to ПК, its clock from below, its output ИКМгр to the right.
    for (int y = 380; y <= 401; y += 3)
        d.line(CodeRegister.right() + 1, y, CodeConverter.left() - 1, y);
    d.line(510, CodeConverter.bottom() + 1, 510, 430);
    d.clockLegend(510, 433, true);
    d.arrow(CodeConverter.right() + 1, 386, 597, 386);
    d.legend(552, 378, QStringLiteral("ИКМ"), QStringLiteral("гр"));
    return img;
}

QImage OpenSwitch() {
    QImage img = blank(19, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 24), QPointF(17.5, 1));
    return img;
}

QImage ClosedSwitch() {
    QImage img = blank(8, 36);
    QPainter(&img).fillRect(3, 0, 2, 36, kInk);
    return img;
}

void SetDiagramPictures(const forms::Controls& controls) {
    const QImage open = OpenSwitch(), closed = ClosedSwitch();
    const std::pair<const char*, const QImage*> images[] = {
        {"Image2", &open}, {"Image3", &closed}, {"Image4", &open}, {"Image5", &closed}};
    controls.get<QLabel>("Image1")->setPixmap(QPixmap::fromImage(CoderDiagram()));
    for (const auto& [name, image] : images)
        controls.get<QLabel>(name)->setPixmap(QPixmap::fromImage(*image));
}

} // namespace coderlab::pictures
