#include "forms/form.h"
#include "forms/radio_group.h"
#include "forms/ui_font.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using forms::RadioGroup;

namespace {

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
    QTest::keyClick(g->itemButton(1), Qt::Key_Down);
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_EQ(g->chosenText(), "второй");
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(g->itemButton(2), Qt::Key_Up);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(clicks, 3);

    g->setItemIndex(-1);
    EXPECT_EQ(g->ItemIndex(), -1);
    g->setItemIndex(0);
    EXPECT_EQ(g->chosenText(), "второй");
    EXPECT_EQ(clicks, 3); // only the student's choices are sent

    g->clearItems();
    EXPECT_TRUE(g->items().isEmpty());
    EXPECT_EQ(g->ItemIndex(), -1);
    g->addItem("новый");
    EXPECT_EQ(g->ItemIndex(), -1);
}

TEST_F(Group, LongItemsWrapWithinTheFrameAndTheBlockIsCentred) {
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
    EXPECT_GT(wrapped->height(), first->height() * 3 / 2); // two lines at least
    for (const QRadioButton* b : {first, wrapped, last}) {
        EXPECT_EQ(b->x(), first->x()); // all at the left
        EXPECT_LE(b->geometry().right(), frame.right());
    }
    const int above = first->y() - frame.top(), below = frame.bottom() - last->geometry().bottom();
    EXPECT_LE(std::abs(above - below), 2);
    EXPECT_LT(first->y(), wrapped->y());
    EXPECT_LT(wrapped->geometry().bottom(), last->y());
    const QString dir = qEnvironmentVariable("LAB_SNAPSHOT_DIR");
    if (!dir.isEmpty()) w.grab().save(dir + QStringLiteral("/forms-radio-group-wrapped.png"));
}
