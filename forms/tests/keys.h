#pragma once
// Keys pressed on a window's focused control as a student presses them, and the presses of the
// window's buttons counted meanwhile.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace forms::testing {

// The two Enter keys: the main keyboard's and the keypad's.
struct EnterKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
inline const EnterKey kEnterKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                                      {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};

// Counts the clicks of every button the window holds when the count begins, by any means (mouse,
// keys, a handler's click()).
class ButtonPresses {
  public:
    explicit ButtonPresses(QWidget* window) {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::clicked, &context_, [this, b] { ++count_[b]; });
    }
    int of(const QAbstractButton* b) const {
        const auto it = count_.find(b);
        return it == count_.end() ? 0 : it->second;
    }
    int total() const {
        int n = 0;
        for (const auto& [b, c] : count_)
            n += c;
        return n;
    }

  private:
    QObject context_;
    std::map<const QAbstractButton*, int> count_;
};

// Makes `control` the focus of its window, the active one, and presses `key` there. False when the
// control cannot take the focus.
[[nodiscard]] inline bool pressOnFocused(QWidget* control, const EnterKey& key) {
    control->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(control->window())) return false;
    control->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != control) return false;
    QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
    return true;
}

// A control that takes a key, and a reading of how far its window has gone on: one press of the
// control moves it on by one.
struct KeyTarget {
    QWidget* control;
    std::function<int()> progress;
};

// Presses `key` on the target made the focus and expects `presses` presses of it, none of any other
// button of its window, and the window moved on by as many.
inline void expectPresses(const KeyTarget& t, const EnterKey& key, int presses) {
    const ButtonPresses count(t.control->window());
    const int before = t.progress();
    ASSERT_TRUE(pressOnFocused(t.control, key));
    if (const auto* b = qobject_cast<QAbstractButton*>(t.control)) {
        EXPECT_EQ(count.of(b), presses);
    }
    EXPECT_EQ(count.total(), presses);
    EXPECT_EQ(t.progress(), before + presses);
}

} // namespace forms::testing
