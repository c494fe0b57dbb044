#pragma once
// A label that acts as a link: black underlined text, never takes the focus, acts on a mouse click.
#include <QLabel>

namespace forms {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr, int pixelSize = 13);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool pressed_ = false;
};

} // namespace forms
