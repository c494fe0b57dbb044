#include "forms/form.h"
#include "forms/numeric_edit.h"
#include "forms/tests/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

using forms::NumericEdit;

namespace {

struct LocaleScope {
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

// A window with the edit and another control to take the focus from it, under a decimal-point locale.
struct EditWindow {
    LocaleScope scope{QLocale(QLocale::English, QLocale::UnitedStates)};
    forms::Form w;
    QLineEdit* other;
    NumericEdit* e;
    EditWindow() {
        w.setFixedFrame("w", 200, 100);
        other = new QLineEdit(&w);
        e = new NumericEdit(&w);
    }
};

} // namespace

TEST(NumericEdit, ValueIsReadFromTheTextWithTheLocalesSeparators) {
    struct Case {
        QLocale::Language language;
        QString text;
        double value;
    };
    for (const Case& c : std::vector<Case>{
             {QLocale::Russian, "-1536", -1536},
             {QLocale::Russian, "12,5", 12.5},
             {QLocale::Russian, "-1\u00a0536", -1536},
             {QLocale::Russian, "12.5", 0}, // not the decimal separator here
             {QLocale::English, "12.5", 12.5},
             {QLocale::English, "1,536", 1536},
             {QLocale::English, " 128 ", 128},
             {QLocale::English, "", 0},
             {QLocale::English, "-", 0},
             {QLocale::English, "12a", 0},
             {QLocale::English, "1e999", 0},
         }) {
        LocaleScope scope{QLocale(c.language)};
        NumericEdit e;
        e.setText(c.text);
        EXPECT_EQ(e.Value(), c.value) << c.text.toStdString();
    }
}

TEST(NumericEdit, ThousandsSeparatorsWhileNotEdited) {
    EditWindow win;
    forms::Form& w = win.w;
    QLineEdit* other = win.other;
    NumericEdit* e = win.e;
    EXPECT_EQ(e->text(), "0");
    e->setValue(-1536);
    EXPECT_EQ(e->text(), "-1,536");
    EXPECT_EQ(e->Value(), -1536);
    e->setValue(2.25);
    EXPECT_EQ(e->text(), "2.3"); // at most one decimal shown
    e->setValue(-0.0);
    EXPECT_EQ(e->text(), "0");
    w.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    e->setValue(1984);
    e->setFocus();
    EXPECT_EQ(e->text(), "1984");
    e->setText("12345");
    other->setFocus();
    EXPECT_EQ(e->text(), "12,345");
    e->setText("abc"); // text that is no number stays, and reads as 0
    e->setFocus();
    other->setFocus();
    EXPECT_EQ(e->text(), "abc");
    EXPECT_EQ(e->Value(), 0);
}

// The format with either point: "," and "." are decimal points under any locale, the value shows
// with the comma, and only what a number can hold can be typed.
TEST(NumericEdit, EitherPointReadsBothSeparatorsUnderAnyLocale) {
    struct Case {
        QString text;
        double value;
    };
    for (QLocale::Language language : {QLocale::Russian, QLocale::English, QLocale::German}) {
        LocaleScope scope{QLocale(language)};
        for (const Case& c : std::vector<Case>{
                 {"0,128", 0.128},
                 {"0.128", 0.128},
                 {",5", 0.5},
                 {"-12.", -12},
                 {"+3", 3},
                 {"2047", 2047},
                 {"", 0},
                 {"-", 0},
                 {",", 0},
                 {"1,5,0", 0},
                 {"2047 В", 0},
                 {"1e3", 0},
             }) {
            NumericEdit e;
            e.setFormat({3, true});
            e.setText(c.text);
            EXPECT_EQ(e.Value(), c.value) << c.text.toStdString() << " " << language;
        }
    }
}

TEST(NumericEdit, EitherPointTakesOnlyNumberCharactersAndKeepsThreeDecimals) {
    EditWindow win;
    forms::Form& w = win.w;
    QLineEdit* other = win.other;
    NumericEdit* e = win.e;
    e->setFormat({3, true});
    w.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Case {
        const char* typed;
        QString shown; // after the focus has left
        double value;
    };
    for (const Case& c : std::vector<Case>{
             {"0,128", "0,128", 0.128},
             {"0.128", "0,128", 0.128},
             {"2047 В", "2\u00a0047", 2047}, // the blank and the letter are refused
             {"2047", "2\u00a0047", 2047},
             {"-1.5x", "-1,5", -1.5},
             {"1-2", "12", 12},
             {"0,1284", "0,128", 0.128},
             {"3,0", "3", 3},
             {"7,.5", "7,5", 7.5},
         }) {
        e->setFocus();
        e->clear();
        forms::testing::typeText(e, QString::fromUtf8(c.typed));
        other->setFocus();
        EXPECT_EQ(e->text(), c.shown) << c.typed;
        EXPECT_EQ(e->Value(), c.value) << c.typed;
        e->setFocus();
        EXPECT_EQ(e->text(), QString(c.shown).remove(QChar(0xa0))) << c.typed; // plain while edited
    }
    // The arrow and page keys step nothing.
    e->setFocus();
    e->setText("5");
    QTest::keyClick(e, Qt::Key_Up);
    QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_PageUp);
    EXPECT_EQ(e->Value(), 5);
    // The practice's format is unchanged: one decimal, the locale's separators.
    NumericEdit plain;
    plain.setValue(2.25);
    EXPECT_EQ(plain.text(), "2.3");
}
