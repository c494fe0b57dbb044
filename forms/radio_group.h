#pragma once
// A radio group: a captioned frame holding a list of items as texts, at most one of them chosen.
// Items may repeat; the chosen item is read by its text. The items lie at the left, the block of
// them centred vertically in the frame, and a long item wraps onto further lines. An arrow key on an
// item moves to the next item (Down, Right) or the one before (Up, Left) and chooses it, also when
// none was chosen; past the first or the last item it does what Qt's own radio buttons do, which is
// nothing. Moving the focus into the group by Tab chooses nothing. `clicked` is sent when the student
// chooses an item, by the mouse or by the arrow keys.
#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

namespace forms {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    // `itemFont` is the items' font; the caption takes the frame's own font.
    RadioGroup(const QString& caption, QWidget* parent, const QFont& itemFont);

    void addItem(const QString& text);
    // Removes every item; nothing is chosen then.
    void clearItems();
    QStringList items() const;

    // The index of the chosen item, -1 for none.
    int ItemIndex() const;
    void setItemIndex(int index);
    // The text of the chosen item, empty when none is chosen.
    QString chosenText() const;

    QRadioButton* itemButton(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

  signals:
    void clicked();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void placeItems();

    QFont itemFont_;
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace forms
