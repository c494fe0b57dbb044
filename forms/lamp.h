#pragma once
// A rectangular signal lamp without bevel: a rectangle filled with its light colour.
#include <QColor>
#include <QWidget>

namespace forms {

class Lamp : public QWidget {
    Q_OBJECT
  public:
    Lamp(const QColor& light, QWidget* parent = nullptr);
    QColor light() const { return light_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor light_;
};

} // namespace forms
