#pragma once
// The mark set right of an answer field whose answer is a voltage in steps: the characters "Δ,В".
#include <QImage>

namespace coderlab::pictures {

// 23 x 15, the characters in RGB (37, 67, 124) on white, the white ground transparent.
QImage DeltaVoltMark();

} // namespace coderlab::pictures
