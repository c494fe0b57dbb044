// The theory window: its texts fit their boxes, and the view follows the focus by the scroll rule.
#include "coderlab/Unit1.h"
#include "coderlab/Unit3.h"
#include "coderlab/program.h"
#include "forms/rich_edit.h"
#include "forms/scroll_box.h"
#include "forms/tests/snapshot.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace coderlab;

namespace {

struct Theory : ::testing::Test {
    forms::RecordingDialogs dialogs;
    lab::RandomGenerator random;
    CoderLab lab{dialogs, random};
    TForm3& f = *lab.Form3;

    Theory() {
        lab.onTerminate = [] {};
        lab.Form1->goOn(&f);
        active = QTest::qWaitForWindowActive(&f);
    }
    bool active = false;
    ~Theory() override { f.hide(); }

    int position() const { return f.ScrollBox1->position(); }
    void scrollTo(int y) { f.ScrollBox1->verticalScrollBar()->setValue(y); }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    void snapshot(const QString& name) { forms::testing::snapshot(&f, name); }
};

} // namespace

TEST_F(Theory, TheViewShows437RowsOfA3158RowColumn) {
    EXPECT_EQ(f.ScrollBox1->viewport()->height(), 437);
    EXPECT_EQ(f.ScrollBox1->content()->height(), 3158);
    EXPECT_EQ(f.ScrollBox1->content()->width(), 570);
    EXPECT_EQ(f.ScrollBox1->verticalScrollBar()->maximum(), 3158 - 437);
    EXPECT_FALSE(f.ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(f.ScrollBox1->focusPolicy(), Qt::NoFocus);
}

// Each part of the text has its stored lines and, wrapped at its box's width, fits the box.
TEST_F(Theory, EachTextHasItsLinesAndFitsItsBox) {
    const struct {
        forms::RichEdit* box;
        int lines;
    } cases[] = {{f.RzRichEdit1, 35}, {f.RzRichEdit11, 37}, {f.RzRichEdit2, 9}, {f.RzRichEdit3, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(c.box->toPlainText().split(u'\n').size(), c.lines);
        EXPECT_LE(c.box->textHeight(), c.box->height());
        EXPECT_EQ(c.box->font().pixelSize(), 16);
        EXPECT_TRUE(c.box->isReadOnly());
        EXPECT_EQ(c.box->verticalScrollBar()->maximum(), 0);
    }
    EXPECT_TRUE(f.RzRichEdit11->toPlainText().startsWith(
        "\tРисунок 1. Сегментированная характеристика компрессии типа\n\t\t\t\t\t    А=87,6\n"));
    EXPECT_TRUE(
        f.RzRichEdit3->toPlainText().contains("Рисунок 2. Нелинейный кодер взвешивающего типа\n\nВ состав "
                                              "схемы входят:\n"));
}

// The window opens at the top, the first text focused; Tab goes through the four texts and round.
TEST_F(Theory, TabScrollsEachTextIntoViewAndRound) {
    ASSERT_TRUE(active);
    EXPECT_EQ(QApplication::focusWidget(), f.RzRichEdit1);
    EXPECT_EQ(position(), 0);
    snapshot("coderlab-theory-top");
    const struct {
        QWidget* focus;
        int position;
    } steps[] = {{f.RzRichEdit11, 1060}, {f.RzRichEdit2, 1861}, {f.RzRichEdit3, 2651}, {f.RzRichEdit1, 0}};
    for (const auto& s : steps) {
        tab();
        EXPECT_EQ(QApplication::focusWidget(), s.focus);
        EXPECT_EQ(position(), s.position);
        snapshot(QStringLiteral("coderlab-theory-at-%1").arg(s.position));
    }
    scrollTo(3158);
    EXPECT_EQ(position(), 3158 - 437);
    snapshot("coderlab-theory-end");
}

// A click into a text moves the view by the same rule: to the top of a text that begins above the
// view; down until the bottom shows, no further than the top, for one that ends below it.
TEST_F(Theory, AClickIntoATextScrollsItIntoView) {
    ASSERT_TRUE(active);
    const struct {
        int from;
        const char* box;
        int to;
    } cases[] = {
        {2400, "RzRichEdit3", 2651}, // the legend's first line at the top
        {1700, "RzRichEdit11", 1060}, {1500, "RzRichEdit2", 1861},
        {2000, "RzRichEdit2", 2000}, // wholly in view: the view stays
        {100, "RzRichEdit1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = f.findChild<forms::RichEdit*>(QString::fromLatin1(c.box));
        (box == f.RzRichEdit1 ? f.RzRichEdit2 : f.RzRichEdit1)->setFocus(); // away from the box clicked
        scrollTo(c.from);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(position(), c.to);
    }
}

// The three figures, each centred in its place.
TEST_F(Theory, TheFiguresStandCentredInTheirPlaces) {
    const struct {
        QLabel* image;
        QSize size;
        const char* snapshot;
    } cases[] = {
        {f.Image1, {461, 324}, "coderlab-theory-figure1"},
        {f.Image2, {554, 265}, "coderlab-theory-table1"},
        {f.Image3, {489, 404}, "coderlab-theory-figure2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snapshot);
        EXPECT_EQ(c.image->pixmap().size(), c.size);
        EXPECT_EQ(c.image->alignment(), Qt::AlignCenter);
        scrollTo(c.image->y());
        snapshot(QString::fromLatin1(c.snapshot));
    }
}

// A wheel turn over a text scrolls the view: the texts have no bars of their own.
TEST_F(Theory, TheWheelOverATextScrollsTheView) {
    QWidget* over = f.RzRichEdit1->viewport();
    const QPoint at(100, 100);
    QWheelEvent down(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&down); // as from the mouse: passed on to the parents
    qApp->notify(over, &down);
    EXPECT_GT(position(), 0);
}
