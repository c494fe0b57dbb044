#pragma once
// Labels placed as the forms place them: by their top-left corner, sized to their text unless a
// size is given.
#include <QColor>
#include <QLabel>

namespace forms {

struct LabelLook {
    int pixelSize = 11;
    bool bold = false;
    QColor color = Qt::black;
    bool opaque = false; // painted on the window's face colour rather than transparent
};

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, int x, int y,
                  const LabelLook& look = {});
// The same with a fixed size (no sizing to the text).
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, QRect place,
                  const LabelLook& look = {});

void setTextColor(QWidget* w, const QColor& color);

// Sets a label's text and sizes the label to it, as a label that sizes itself does.
void setCaption(QLabel* label, const QString& text);

} // namespace forms
