#pragma once
// Typing any text, Cyrillic included, into a widget as key events (QTest's keyClicks takes ASCII only).
#include <QTest>

namespace forms::testing {

inline void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace forms::testing
