#pragma once
// A read-only text box without border or scroll bars of its own, showing plain lines: each stored
// line as a line of its own (longer ones wrap at the box's width), tab stops every half inch. It
// takes the focus and then shows a caret; Tab moves the focus on. A wheel turn over a box whose
// text fits goes to the view around it.
#include <QTextEdit>

namespace forms {

class RichEdit : public QTextEdit {
    Q_OBJECT
  public:
    explicit RichEdit(const QString& text, QWidget* parent = nullptr);

    // The height the text takes at the box's width.
    int textHeight() const;

  protected:
    void wheelEvent(QWheelEvent* e) override;
};

} // namespace forms
