/*
 * Shows text in a QTextEdit that can be selected but not changed, measures how tall it is at the
 * present width, and passes on wheel turns it cannot use.
 */
#include "forms/rich_edit.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace forms {

RichEdit::RichEdit(const QString& text, QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    document()->setDocumentMargin(2);
    setPlainText(text);
    setTabStopDistance(logicalDpiX() / 2.0);
}

int RichEdit::textHeight() const {
    QTextDocument* doc = document();
    // The height counts wrapped lines, so the layout must have the viewport's width before the
    // size is read.
    doc->setTextWidth(viewport()->width());
    return static_cast<int>(doc->size().height());
}

void RichEdit::wheelEvent(QWheelEvent* e) {
    // The range is kept though the bar is hidden; 0 means nothing to scroll.
    if (verticalScrollBar()->maximum() == 0) {
        e->ignore();
        return;
    }
    QTextEdit::wheelEvent(e);
}

} // namespace forms
