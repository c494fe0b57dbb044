/*
 * Drives RadioGroup with simulated mouse and keyboard input. The fixture cases check how items are
 * chosen, cleared and placed; the last case builds the group from a control table and walks the
 * tab order through it. Focus follows the keys only in an active window, so the cases that send
 * keys wait for that first.
 */
#include "forms/form.h"
#include "forms/layout.h"
#include "forms/radio_group.h"
#include "forms/tests/snapshot.h"
#include "forms/ui_font.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using forms::RadioGroup;

namespace {

// A window with an empty group and a counter of its `clicked` signals. GoogleTest makes a new one
// for each case, so the count starts at 0. The window owns the group and deletes it.
struct Group : ::testing::Test {
    forms::Form w;
    RadioGroup* g;
    int clicks = 0;
    Group() {
        w.setFixedFrame("w", 578, 358);
        g = new RadioGroup("Ответ", &w, forms::uiFont(13));
        g->setGeometry(16, 128, 561, 185);
        QObject::connect(g, &RadioGroup::clicked, [this] { ++clicks; });
    }
};

} // namespace

TEST_F(Group, ItemsAsTextsChosenByMouseAndArrowKeys) {
    for (const char* t : {"второй", "первый", "второй"}) // the same text twice
        g->addItem(QString::fromUtf8(t));
    w.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(g->items(), (QStringList{"второй", "первый", "второй"}));
    EXPECT_EQ(g->ItemIndex(), -1);
    EXPECT_EQ(g->chosenText(), "");

    QTest::mouseClick(g->itemButton(1), Qt::LeftButton, {}, QPoint(200, 5)); // on the text, far right
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(g->chosenText(), "первый");
    EXPECT_EQ(clicks, 1);
    // An arrow key moves the focus and chooses in one step, so it counts as a click. Items 0 and 2
    // have the same text; only the index tells which of them is chosen.
    QTest::keyClick(g->itemButton(1), Qt::Key_Down);
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_EQ(g->chosenText(), "второй");
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(g->itemButton(2), Qt::Key_Up);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(clicks, 3);

    // -1 takes the choice away. Neither this call nor the next one may send `clicked`, so the
    // count stays at 3.
    g->setItemIndex(-1);
    EXPECT_EQ(g->ItemIndex(), -1);
    g->setItemIndex(0);
    EXPECT_EQ(g->chosenText(), "второй");
    EXPECT_EQ(clicks, 3); // only the student's choices are sent

    g->clearItems();
    EXPECT_TRUE(g->items().isEmpty());
    EXPECT_EQ(g->ItemIndex(), -1);
    // An item added after clearing must not inherit a choice from the items before it.
    g->addItem("новый");
    EXPECT_EQ(g->ItemIndex(), -1);
}

TEST_F(Group, LongItemsWrapWithinTheFrameAndTheBlockIsCentred) {
    // Long enough to need more than one line in a group 561 wide; the short items around it give
    // the height of a single line.
    const QString longText = QString::fromUtf8(
        "Вырабатывание 11 эталонов с номиналами от 1 delta до 1024 delta отрицательной и положительной "
        "полярности соответственно.");
    g->addItem("Не изменяется.");
    g->addItem(longText);
    g->addItem("Увеличивается в 2 раза.");
    w.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect frame = g->contentsRect();
    const QRadioButton* first = g->itemButton(0);
    const QRadioButton* wrapped = g->itemButton(1);
    const QRadioButton* last = g->itemButton(2);
    // Integer arithmetic: if a single line were 17 high, the bound would be 17 * 3 / 2 = 25.
    EXPECT_GT(wrapped->height(), first->height() * 3 / 2); // two lines at least
    for (const QRadioButton* b : {first, wrapped, last}) {
        EXPECT_EQ(b->x(), first->x()); // all at the left
        EXPECT_LE(b->geometry().right(), frame.right());
    }
    // The free space above the first item and below the last. An odd remainder cannot be halved
    // evenly, 33 pixels giving 16 and 17, so a small difference is allowed.
    const int above = first->y() - frame.top(), below = frame.bottom() - last->geometry().bottom();
    EXPECT_LE(std::abs(above - below), 2);
    EXPECT_LT(first->y(), wrapped->y());
    EXPECT_LT(wrapped->geometry().bottom(), last->y());
    forms::testing::snapshot(&w, "forms-radio-group-wrapped");
}

// The items take the group's place in the window's tab order, also when they are added after the
// window's controls are built (each question sets up its own options).
TEST(GroupTabOrder, TheItemsStandWhereTheGroupStandsInTheTabOrder) {
    using namespace forms;
    // clang-format off
    static constexpr Control kTable[] = {
        {"Before", Kind::Edit,       "",  8,   8, 100,  21, "",      {},   kPlatform, Shown, Enabled, 0},
        {"Group",  Kind::RadioGroup, "",  8,  40, 300, 120, "Ответ", {13}, kPlatform, Shown, Enabled, 1},
        {"Answer", Kind::Button,     "",  8, 170,  89,  25, "Ответить", {}, kPlatform, Shown, Enabled, 2},
    };
    // clang-format on
    Form w;
    w.setFixedFrame("w", 320, 200);
    // The group is still empty when the table's tab order is set; its items come afterwards and
    // must fit in at its place.
    const Controls c = buildControls(&w, kTable);
    auto* g = c.get<RadioGroup>("Group");
    for (const char* t : {"первый", "второй", "третий"})
        g->addItem(QString::fromUtf8(t));
    w.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), c["Before"]);

    struct Step {
        Qt::Key key;
        const char* focus; // a control's name, or "item N"
        int chosen;
    };
    // The steps build on each other. Tab enters at item 0 without choosing it, Space chooses it,
    // and Down moves on and chooses item 1. The next Tab leaves the whole group, passing over item
    // 2. Going back lands on the chosen item 1, and once more leaves for "Before".
    const Step steps[] = {
        {Qt::Key_Tab, "item 0", -1}, {Qt::Key_Space, "item 0", 0},   {Qt::Key_Down, "item 1", 1},
        {Qt::Key_Tab, "Answer", 1},  {Qt::Key_Backtab, "item 1", 1}, {Qt::Key_Backtab, "Before", 1},
    };
    for (const Step& s : steps) {
        // The key goes to whichever control has the focus now, as it would from a keyboard;
        // Backtab comes with Shift held.
        QTest::keyClick(QApplication::focusWidget(), s.key,
                        s.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* f = QApplication::focusWidget();
        // Controls of the table are known by their object names, the items by comparing pointers
        // with the group's buttons.
        QString name = f ? f->objectName() : QString("none");
        for (int i = 0; i < 3; ++i)
            if (f == g->itemButton(i)) name = QStringLiteral("item %1").arg(i);
        EXPECT_EQ(name.toStdString(), s.focus) << "after key " << s.key;
        // Checked after every key, since moving into or out of the group must leave the choice as
        // it was.
        EXPECT_EQ(g->ItemIndex(), s.chosen) << "after key " << s.key;
    }
}
