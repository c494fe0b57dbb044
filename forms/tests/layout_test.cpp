/*
 * Builds controls from one small table and checks the result against that table. The rows are
 * deliberately out of tab order, and they include a nested container, a disabled button and a
 * hidden label. One case looks at place and state, the other at the focus chain.
 */
#include "forms/layout.h"

#include "forms/tests/layout_check.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

using namespace forms;

namespace {

// clang-format off
constexpr Control kTable[] = {
    {"Box",    Kind::Panel,  "",    10, 20, 200, 100, "",     {},   kPlatform, Shown, Enabled,  1},
    {"Inner2", Kind::Edit,   "Box",  5, 40,  50,  21, "b",    {},   kPlatform, Shown, Enabled,  1},
    {"Inner1", Kind::Edit,   "Box",  5, 10,  50,  21, "a",    {},   kPlatform, Shown, Enabled,  0},
    {"Last",   Kind::Button, "",    10, 150, 75,  25, "OK",   {},   kPlatform, Shown, Disabled, 2},
    {"First",  Kind::Edit,   "",    10, 130, 75,  21, "",     {},   kPlatform, Shown, Enabled,  0},
    {"Note",   Kind::Label,  "",   100, 150,  0,   0, "Note", {13}, kRed,      Hidden, Enabled, NoTab},
};
// clang-format on

} // namespace

TEST(Layout, BuildsEveryRowInItsParentWithItsState) {
    QWidget root;
    const Controls c = buildControls(&root, kTable);
    forms::testing::expectLayout(&root, kTable);
    EXPECT_EQ(c.get<QLineEdit>("Inner1")->text(), "a");
    EXPECT_FALSE(c.get<QPushButton>("Last")->isEnabled());
    // isHidden() reads the control's own flag; isVisible() would be false for every control here,
    // as the root is never shown.
    EXPECT_TRUE(c.get<QLabel>("Note")->isHidden());
    EXPECT_EQ(c.get<QLabel>("Note")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(c.get<QLabel>("Note")->font().pixelSize(), 13);
    // The name exists but belongs to a QLabel, so asking for a button must throw.
    EXPECT_THROW(c.get<QPushButton>("Note"), std::logic_error);
}

// Tab order: by index within a parent, a container's controls right after it.
TEST(Layout, TabOrderFollowsTheIndicesDepthFirst) {
    QWidget root;
    buildControls(&root, kTable);
    std::vector<std::string> stops;
    // The walk ends when the ring comes back to the root. Only the focus policy is tested, so the
    // disabled button still counts as a stop.
    for (QWidget* w = root.nextInFocusChain(); w != &root; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) stops.push_back(w->objectName().toStdString());
    // The focus chain is a ring: read it from the first stop.
    std::rotate(stops.begin(), std::find(stops.begin(), stops.end(), "First"), stops.end());
    // "Box" has index 1, so its edits come between "First" (0) and "Last" (2), in their own order
    // 0, 1.
    EXPECT_EQ(stops, (std::vector<std::string>{"First", "Inner1", "Inner2", "Last"}));
}
