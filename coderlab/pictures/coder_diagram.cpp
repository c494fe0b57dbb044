#include "coderlab/pictures/coder_diagram.h"

#include "coderlab/pictures/diagram_painter.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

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
constexpr std::array<int, 7> kCodeBitLefts{187, 214, 241, 269, 296, 323, 350};
constexpr int kSignBit = 126;
constexpr int kBoxHalf = 6;

// The lines of the output poles of the generators and the gaps that the switch pictures cover.
constexpr int kGen1Pole = 141, kGen2Pole = 380;
constexpr int kUetLine = 80;

} // namespace

QImage CoderDiagram() {
    QImage img = BlankPicture(592, 454);
    DiagramPainter d(img, kInk, kDiagramAt);
    using namespace blocks;

    d.coderBlocks({Comparator, Gen1, Gen2, KeyBlock, SegmentSelect, CodeRegister, CodeConverter});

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
    for (int left : kCodeBitLefts)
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
    QImage img = BlankPicture(19, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 24), QPointF(17.5, 1));
    return img;
}

QImage ClosedSwitch() {
    QImage img = BlankPicture(8, 36);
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
