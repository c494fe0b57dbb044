#pragma once
// The colour marks of entry boxes, kept as states rather than as colours: neutral is the
// button-face colour of the platform, whatever its red, green and blue values are.
#include <QColor>

class QWidget;

namespace forms {

enum class ColorState { Neutral, Red, Green };

// The two colours of lamps and marks: pure red, and the dark green of the standard colour set.
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};

// Paints the box's face for the state and remembers the state on the widget.
void setColorState(QWidget* box, ColorState state);
// The state last set; neutral for a box never marked.
ColorState colorState(const QWidget* box);

} // namespace forms
