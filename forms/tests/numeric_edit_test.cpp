#include "forms/form.h"
#include "forms/numeric_edit.h"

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
    LocaleScope scope{QLocale(QLocale::English, QLocale::UnitedStates)};
    forms::Form w;
    w.setFixedFrame("w", 200, 100);
    auto* other = new QLineEdit(&w);
    auto* e = new NumericEdit(&w);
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
