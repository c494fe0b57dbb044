/*
 * Keeps the items as a vector of wrapping radio buttons whose positions are also their ids in an
 * exclusive QButtonGroup, so index and checked id agree. A user's choice arrives as a button
 * click, from the mouse or made by the event filter for an arrow key, and leaves through the
 * group's idClicked as clicked. A choice made by setItemIndex sends nothing. Adding an item or
 * resizing the frame lays out the whole stack again.
 */
#include "forms/radio_group.h"

#include "forms/tab_order.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace forms {
namespace {

constexpr int kSideMargin = 8; // between the frame and the items, left and right
constexpr int kItemGap = 4;    // between two items

// A radio button whose text wraps within its width; a click anywhere on it chooses it.
class WrappingRadio : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

    bool hasHeightForWidth() const override { return true; }
    // The 2 extra pixels leave room for painting that starts 1 pixel down. An indicator 13 high
    // beside two lines totalling 28 gives max(13, 28) + 2 = 30.
    int heightForWidth(int w) const override {
        const int textHeight = fontMetrics().boundingRect(textRect(w), textFlags(), text()).height();
        return std::max(indicatorSize().height(), textHeight) + 2;
    }

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QSize ind = indicatorSize();
        const int lineHeight = fontMetrics().height();
        // Centres the indicator on the first text line, not on the whole item: a line of 17 and an
        // indicator of 13 give a top of 1 + 2 = 3.
        opt.rect = QRect(0, 1 + std::max(0, (lineHeight - ind.height()) / 2), ind.width(), ind.height());
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, this);

        const QRect tr = textRect(width()).translated(0, 1);
        // An enabled item keeps the Active text colour even while its window is not the active
        // one.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.setFont(font());
        p.drawText(tr, textFlags(), text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = fontMetrics().boundingRect(tr, textFlags(), text()).adjusted(-1, 0, 1, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }

  private:
    QSize indicatorSize() const {
        return {style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this),
                style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this)};
    }
    QRect textRect(int w) const {
        const int left =
            indicatorSize().width() + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
        // The height is only ample room for wrapping; callers take the real height from
        // boundingRect. For w = 200, an indicator of 13 and a spacing of 6, the text starts at 19
        // and is 179 wide.
        return QRect(left, 0, std::max(1, w - left - 2), 10000);
    }
    static int textFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }
};

} // namespace

RadioGroup::RadioGroup(const QString& caption, QWidget* parent, const QFont& itemFont)
    : QGroupBox(caption, parent), itemFont_(itemFont), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, [this] { emit clicked(); });
}

void RadioGroup::addItem(const QString& text) {
    auto* b = new WrappingRadio(text, this);
    b->setFont(itemFont_);
    // The id is the index the button is about to take, so this must come before push_back.
    group_->addButton(b, static_cast<int>(buttons_.size()));
    b->installEventFilter(this);
    // The items follow one another in the focus chain at the frame's place (a new control would
    // otherwise come last in the window's tab order).
    chainAfter(buttons_.empty() ? static_cast<QWidget*>(this) : buttons_.back(), b);
    buttons_.push_back(b);
    placeItems();
    b->show();
}

void RadioGroup::clearItems() {
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
}

QStringList RadioGroup::items() const {
    QStringList out;
    for (const QRadioButton* b : buttons_)
        out << b->text();
    return out;
}

int RadioGroup::ItemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < static_cast<int>(buttons_.size())) {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // Any index out of range clears the choice. An exclusive group ignores unchecking its checked
    // button, so exclusivity is lifted around that one call.
    if (QAbstractButton* b = group_->checkedButton()) {
        group_->setExclusive(false);
        b->setChecked(false);
        group_->setExclusive(true);
    }
}

QString RadioGroup::chosenText() const {
    const int i = ItemIndex();
    return i < 0 ? QString() : buttons_[static_cast<std::size_t>(i)]->text();
}

void RadioGroup::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    placeItems();
}

// Sees the items' events before they do, as addItem installs it on each; returning true keeps the
// key from the radio button.
bool RadioGroup::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, e);
    int step = 0;
    switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return QGroupBox::eventFilter(watched, e);
    }
    const auto at = std::find(buttons_.begin(), buttons_.end(), watched);
    if (at == buttons_.end()) return QGroupBox::eventFilter(watched, e);
    const auto to = (at - buttons_.begin()) + step;
    // Past either end the key goes on to the radio button itself.
    if (to < 0 || to >= static_cast<std::ptrdiff_t>(buttons_.size())) return false;
    // Qt's own radio buttons would only move the focus while none is chosen; here the item moved to
    // is chosen in every case, by a click, so that the choice is sent as the mouse's is.
    QRadioButton* next = buttons_[static_cast<std::size_t>(to)];
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // A slot of clicked may rebuild the items, so neither `next` nor the iterator may be used
    // after this.
    next->click();
    return true;
}

// Heights are summed first so that the block can be centred. Items of 20 and 30 in an inner height
// of 100 total 54 with the gap, so they start 23 and 47 below the top. A block taller than the
// frame starts at the top and runs past the bottom.
void RadioGroup::placeItems() {
    const QRect inner = contentsRect();
    const int w = std::max(1, inner.width() - 2 * kSideMargin);
    int total = 0;
    for (const QRadioButton* b : buttons_)
        total += b->heightForWidth(w);
    if (!buttons_.empty()) total += kItemGap * static_cast<int>(buttons_.size() - 1);
    int y = inner.top() + std::max(0, (inner.height() - total) / 2);
    for (QRadioButton* b : buttons_) {
        const int h = b->heightForWidth(w);
        b->setGeometry(inner.left() + kSideMargin, y, w, h);
        y += h + kItemGap;
    }
}

} // namespace forms
