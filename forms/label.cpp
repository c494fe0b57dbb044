/*
 * Creates labels with a given font, colour and position, and changes their text or colour later.
 * Both makeLabel forms share styled, which leaves the label unplaced; they then either size it to
 * its text or give it a fixed rectangle.
 */
#include "forms/label.h"

#include "forms/ui_font.h"

namespace forms {

void setTextColor(QWidget* w, const QColor& color) {
    // The enabled states only: a disabled control keeps the platform's grey.
    QPalette p = w->palette();
    // Labels draw with WindowText and edits with Text, so setting both lets one function serve
    // either.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, color);
        p.setColor(g, QPalette::Text, color);
    }
    w->setPalette(p);
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

namespace {
QLabel* styled(QWidget* parent, const QString& objectName, const QString& text, const LabelLook& look) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setFont(uiFont(look.pixelSize, look.bold));
    setTextColor(l, look.color);
    l->setAutoFillBackground(look.opaque);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}
} // namespace

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, int x, int y,
                  const LabelLook& look) {
    QLabel* l = styled(parent, objectName, text, look);
    l->move(x, y);
    // Comes after styled has set the font, since the size depends on it.
    l->adjustSize();
    return l;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, QRect place,
                  const LabelLook& look) {
    QLabel* l = styled(parent, objectName, text, look);
    l->setGeometry(place);
    return l;
}

} // namespace forms
