#pragma once
// A scroll box: a framed view on a content area taller than itself, with a vertical scroll bar
// only. It takes no focus itself. Whenever a control inside it takes the focus (by Tab or by a
// click), the view scrolls just enough to bring it in: a control whose top lies above the view
// brings the view to its top; one whose bottom lies below moves the view down until its bottom
// shows, but no further than its top. Qt's own scrolling to the focused control is not used.
#include <QScrollArea>

namespace forms {

class ScrollBox : public QScrollArea {
    Q_OBJECT
  public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // The area the controls of the box are placed in.
    QWidget* content() const { return widget(); }
    // Sizes the content to the extent of its controls.
    void fitContent();
    // The top of the view in content coordinates.
    int position() const;
    void scrollInView(QWidget* control);

  protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace forms
