#pragma once
// Answering a test window as a student does: choosing an option with the mouse, clicking into the
// number field and typing, typing into the text field, then clicking "Ответить".
#include "coderlab/Unit4.h"
#include "forms/link_label.h"
#include "forms/numeric_edit.h"
#include "forms/radio_group.h"
#include "forms/tests/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace coderlab::tests {

inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// The text a student types for the number `v`: whole numbers in digits, others with the comma.
inline QString numberText(double v) {
    if (v == std::floor(v)) return QString::number(static_cast<long long>(v));
    return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Chooses the right option, or a wrong one (in either test window).
template <class TestWindow> void choose(TestWindow& f, bool right) {
    const Question& q = f.CurrentQuestion();
    const QString key = QString::fromStdString(q.options[static_cast<std::size_t>(q.rightOption - 1)]);
    const QStringList items = f.LMDRadioGroup1->items();
    for (int i = 0; i < items.size(); ++i)
        if ((items[i] == key) == right) {
            click(f.LMDRadioGroup1->itemButton(i));
            return;
        }
}

// Gives the answer to the question on screen (typed text or number as a student types it) without
// pressing the button.
template <class TestWindow> void give(TestWindow& f, const QString& typed) {
    if constexpr (requires { f.RxCalcEdit1; }) {
        if (f.CurrentQuestion().kind == AnswerKind::Number) {
            click(f.RxCalcEdit1);
            f.RxCalcEdit1->selectAll();
            forms::testing::typeText(f.RxCalcEdit1, typed);
            return;
        }
    }
    click(f.Edit1);
    f.Edit1->selectAll();
    forms::testing::typeText(f.Edit1, typed);
}

// Answers the question on screen right or wrong and presses the button.
template <class TestWindow> void answer(TestWindow& f, bool right) {
    const Question& q = f.CurrentQuestion();
    switch (q.kind) {
    case AnswerKind::Choice:
        choose(f, right);
        break;
    case AnswerKind::Number:
        give(f, numberText(right ? q.rightNumber : q.rightNumber + 1));
        break;
    case AnswerKind::Typed:
        give(f, QString::fromStdString(right ? q.rightText : q.rightText + "1"));
        break;
    }
    click(f.LMDButton1);
}

// Starts the run behind "Начать тест" and answers all ten questions; `marks` holds 'r' (right) or
// 'w' (wrong) per question.
inline void runThrough(TForm4& f, const char* marks) {
    click(f.RzURLLabel1);
    for (const char* m = marks; *m; ++m)
        answer(f, *m == 'r');
}

} // namespace coderlab::tests
