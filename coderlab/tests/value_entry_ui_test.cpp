/*
 * Types texts into the entry form and clicks its link, then checks which of two outcomes follows.
 * An accepted text hides the entry form, shows f and hands it the parsed value; a rejected one
 * brings up a single error dialog and leaves the entry form open. The forms, the click helper and
 * the record of dialogs come from the fixture. A second test checks the captions and positions and
 * takes a snapshot.
 */
#include "coderlab/tests/practice_fixture.h"

#include <QApplication>
#include <QLabel>

using namespace coderlab;

namespace {

using ValueEntry = tests::PracticeFixture;

const QString kEmpty = "Не введено значение Uаим";
const QString kZero = "Uаим не должен равняться 0";
const QString kNotNumber = "Значение Uаим должно быть числом";

} // namespace

TEST_F(ValueEntry, TextsAndOutcomes) {
    struct Case {
        QString text;
        QString message; // empty: accepted
        std::int32_t value = 0;
    };
    // Leading spaces, one sign and leading zeros are accepted, but a trailing space is not. Empty
    // text has its own message, while spaces alone count as not a number. The limits are those of
    // a signed 32-bit integer: 2147483647 passes and 2147483648 is refused.
    const std::vector<Case> cases{
        {"", kEmpty},
        {" ", kNotNumber},
        {"   ", kNotNumber},
        {"0", kZero},
        {"00", kZero},
        {"-0", kZero},
        {"+0", kZero},
        {"  0", kZero},
        {" -00", kZero},
        {" +0", kZero},
        {"12а", kNotNumber}, // Cyrillic а
        {"1a2", kNotNumber},
        {"1.5", kNotNumber},
        {"1,5", kNotNumber},
        {"12 ", kNotNumber},
        {"1 2", kNotNumber},
        {"+-12", kNotNumber},
        {"--12", kNotNumber},
        {"-", kNotNumber},
        {"+ 12", kNotNumber},
        {"2147483648", kNotNumber},
        {"-2147483649", kNotNumber},
        {"99999999999999999999", kNotNumber},
        {"-37", {}, -37},
        {"+12", {}, 12},
        {" 12", {}, 12},
        {"0012", {}, 12},
        {"3000", {}, 3000},
        {"100000", {}, 100000},
        {"2147483647", {}, 2147483647},
        {"-2147483648", {}, -2147483647 - 1},
    };
    lab.Form1->goOn(&entry);
    // The focus check below needs an active window, since Qt reports no focus widget without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
    for (const Case& c : cases) {
        SCOPED_TRACE(("text '" + c.text + "'").toStdString());
        // Dropping the dialogs of earlier cases lets the count of one below refer to this text
        // alone.
        dialogs.shown.clear();
        entry.Edit1->setText(c.text);
        click(entry.RzURLLabel3);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(entry.isVisible());
            EXPECT_EQ(f.SampleValue(), c.value);
            // Goes back to the entry form for the next case; after a rejected text it is still
            // open.
            f.goOn(&entry);
            continue;
        }
        // This must stop the test on failure, because the next lines index the first dialog.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Ощибка ввода");
        EXPECT_EQ(dialogs.shown[0].text, c.message);
        EXPECT_EQ(dialogs.shown[0].icon, forms::MsgIcon::Error);
        EXPECT_TRUE(entry.isVisible());
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(entry.Edit1->text(), c.text);
        EXPECT_EQ(QApplication::focusWidget(), entry.Edit1);
    }
}

TEST_F(ValueEntry, Layout) {
    EXPECT_EQ(entry.Label1->text(), "Введите значение Uаим для кодирования");
    EXPECT_EQ(entry.Label1->pos(), QPoint(40, 24));
    EXPECT_EQ(entry.Label2->text(), "Uаим =");
    EXPECT_EQ(entry.Edit1->geometry(), QRect(232, 64, 121, 21));
    EXPECT_EQ(entry.RzURLLabel3->pos(), QPoint(208, 201));
    EXPECT_EQ(entry.Edit1->text(), "");
    lab.Form1->goOn(&entry);
    entry.Edit1->setText("-37");
    snapshot(&entry, "coderlab-value-entry");
}
