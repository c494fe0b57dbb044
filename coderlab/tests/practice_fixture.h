#pragma once
// The value entry and the coding practice of one CoderLab, driven as a student drives them.
#include "coderlab/Unit1.h"
#include "coderlab/Unit6.h"
#include "coderlab/Unit9.h"
#include "coderlab/program.h"
#include "coderlab/tests/practice_entries.h"
#include "forms/digit_box.h"
#include "forms/link_label.h"
#include "forms/numeric_edit.h"
#include "forms/tests/snapshot.h"
#include "forms/tests/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace coderlab::tests {

// Types entries "N=d ... E=v" into the practice's boxes (EditN, and E for Uэт).
inline void EnterEntries(TForm6& f, const std::string& entries) {
    for (const QString& item : QString::fromStdString(entries).split(u' ', Qt::SkipEmptyParts)) {
        const QString box = item.section(u'=', 0, 0), value = item.section(u'=', 1);
        QLineEdit* edit = box == u"E" ? static_cast<QLineEdit*>(f.RxCalcEdit1) : f.Edit(box.toInt());
        edit->selectAll();
        if (value.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            forms::testing::typeText(edit, value);
    }
}

// Enters and accepts phases 1 .. last of a run for u, pressing "Далее >>" after each.
inline void PassPhases(TForm6& f, std::int32_t u, int last) {
    const std::vector<std::string> run = EntriesOfRun(u);
    for (int p = 1; p <= last; ++p) {
        EnterEntries(f, run[p - 1]);
        QTest::mouseClick(f.LMDButton1, Qt::LeftButton);
    }
}

struct PracticeFixture : ::testing::Test {
    forms::RecordingDialogs dialogs;
    lab::RandomGenerator random;
    CoderLab lab{dialogs, random};
    TForm9& entry = *lab.Form9;
    TForm6& f = *lab.Form6;

    PracticeFixture() {
        lab.onTerminate = [] {};
    }
    ~PracticeFixture() override {
        entry.hide();
        f.hide();
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Types `value` into the value entry and clicks its link.
    void start(const QString& value) {
        lab.Form1->goOn(&entry);
        entry.Edit1->setText(value);
        click(entry.RzURLLabel3);
    }

    // Types entries "N=d ... E=v" into the practice's boxes (EditN, and E for Uэт).
    void enter(const std::string& entries) { EnterEntries(f, entries); }

    void press() { click(f.LMDButton1); }

    // Enters and accepts phases 1 .. last of a run for u.
    void pass(std::int32_t u, int last) { PassPhases(f, u, last); }

    QStringList messages() const { return dialogs.texts(); }

    static void snapshot(QWidget* w, const QString& name) { forms::testing::snapshot(w, name); }
};

} // namespace coderlab::tests
