#pragma once
// The drawing primitives of the block diagrams and figures: framed blocks with their names, lines,
// arrows, terminals, legends with an index (U with АИМ-2ГР below the line), clock inputs, numbers
// set into a line, numbers in circles. One pen colour per picture.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

namespace coderlab::pictures {

// The seven blocks of the weighing coder, where a diagram places them.
struct CoderBlocks {
    QRect comparator, gen1, gen2, keys, select, reg, conv;
};

class DiagramPainter {
  public:
    // Draws on `img`, whose top-left corner stands at `origin` of the coordinates given to the
    // primitives; `blockFont` is the pixel size of the block names.
    DiagramPainter(QImage& img, QColor ink, QPoint origin = {}, int blockFont = 13);

    // A block: a frame two pixels wide along the inside of `r`, its name in the middle.
    void block(const QRect& r, const QString& name);
    // The coder's blocks К, ГЭН1, ГЭН2, БКЭ, БВС, ЦР and ПК.
    void coderBlocks(const CoderBlocks& b);
    void line(int x1, int y1, int x2, int y2);
    // A line ending in an arrowhead at (x2, y2); lines run straight across or down and up.
    void arrow(int x1, int y1, int x2, int y2);
    // A terminal: a small open circle.
    void terminal(int x, int y);
    // A legend such as U with the index АИМ-2ГР, its left end at x and its baseline at y; gives the
    // x of its right end.
    int legend(int x, int baseline, const QString& main, const QString& index = {}, const QString& tail = {});
    int legendWidth(const QString& main, const QString& index = {}, const QString& tail = {}) const;
    // A clock input: a terminal at (x, y) with the legend ГО beside it (left or right) and Uупрт
    // below.
    void clockLegend(int x, int y, bool legendLeft);
    // A polarity sign in bold.
    void sign(int x, int y, const QString& s);
    // A number set into a line: the ground cleared around it and the digits centred on (x, y).
    void lineNumber(int x, int y, int n, int pixelSize = 9);
    // A number in a circle of radius r centred on (x, y).
    void circledNumber(int x, int y, int r, int n, int pixelSize = 11);
    // Text centred in `r`.
    void text(const QRect& r, const QString& s, int pixelSize, bool bold = false,
              int flags = Qt::AlignCenter);

    QPainter& painter() { return p_; }

  private:
    QColor ink_;
    int blockFont_;
    QPainter p_;
};

// A transparent picture of w x h.
QImage BlankPicture(int w, int h);

} // namespace coderlab::pictures
