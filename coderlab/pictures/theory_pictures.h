#pragma once
// The three figures of the theory text, drawn here in black on a transparent ground.
#include <QImage>

namespace coderlab::pictures {

// Рисунок 1: the segmented compression characteristic for A = 87,6, 461 x 324.
QImage CompressionCharacteristic();
// Таблица 1: the choice of the segment over clocks 2, 3 and 4 and the segment table, 554 x 265.
QImage SegmentChoiceTable();
// Рисунок 2: the weighing coder's block diagram with its lines numbered, 489 x 404; its bottom
// 53 rows stay empty (the text below the figure covers them).
QImage CoderScheme();

} // namespace coderlab::pictures
