#include "forms/layout.h"

#include "forms/lamp.h"
#include "forms/radio_group.h"
#include "forms/scroll_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace forms;

namespace {

// clang-format off
// Every kind of row, and each column in more than one of its readings.
constexpr Control kEveryKind[] = {
    {"Caption", Kind::Label,       "",       10,   5,   0,   0, "Заголовок",     {12, true}, kRed,      Shown,  Enabled,  NoTab},
    {"Value",   Kind::FaceLabel,   "",       10,  25,  60,  15, "0",             {},         kPlatform, Shown,  Disabled, NoTab},
    {"Link",    Kind::Link,        "",       10,  45,   0,   0, "Далее >>",      {},         kBlack,    Shown,  Enabled,  NoTab},
    {"Small",   Kind::Link,        "",      100,  45,   0,   0, "<< Назад",      {11},       kBlack,    Hidden, Enabled,  NoTab},
    {"Scroll",  Kind::ScrollBox,   "",       10, 210, 150,  60, "",              {},         kWhite,    Shown,  Enabled,  NoTab},
    {"InScroll1",Kind::RichEdit,    "Scroll",  4,   8, 100, 100, "строка",        {},         0xFFFF00u, Shown,  Enabled,  1},
    {"InScroll0",Kind::RichEdit,    "Scroll",  4, 110, 100, 100, "",              {},         kPlatform, Shown,  Enabled,  0},
    {"Name",    Kind::Edit,        "",       10,  65,  80,  21, "Иванов",        {14},       kPlatform, Shown,  Enabled,  2},
    {"Ok",      Kind::Button,      "",      100,  65,  75,  25, "OK",            {},         kPlatform, Hidden, Enabled,  1},
    {"Plain",   Kind::SpaceButton, "",      180,  65,  75,  25, "Да",            {},         kPlatform, Shown,  Disabled, NoTab},
    {"Digit",   Kind::DigitBox,    "",       10,  90,  13,  21, "7",             {},         kPlatform, Shown,  Enabled,  0},
    {"Number",  Kind::NumericEdit, "",       30,  90,  43,  21, "",              {},         kPlatform, Shown,  Disabled, 3},
    {"Light",   Kind::Lamp,        "",        0, 110, 300,  40, "",              {},         kGreen,    Shown,  Enabled,  NoTab},
    {"Picture", Kind::Image,       "",        5, 115,  20,  20, "",              {},         kPlatform, Shown,  Enabled,  NoTab},
    {"Notes",   Kind::Memo,        "",       10, 160, 120,  40, "раз\nдва",      {13},       0xFFFFE0u, Shown,  Enabled,  NoTab},
    {"Frame",   Kind::Bevel,       "",      140, 160,  50,  40, "",              {},         kPlatform, Shown,  Enabled,  NoTab},
    {"Box",     Kind::Panel,       "",      200,   5, 120, 100, "",              {},         kPlatform, Shown,  Enabled,  4},
    {"InBox1",  Kind::Edit,        "Box",     5,  40,  50,  21, "b",             {},         kPlatform, Shown,  Enabled,  1},
    {"InBox0",  Kind::Edit,        "Box",     5,  10,  50,  21, "a",             {},         kPlatform, Shown,  Enabled,  0},
    {"Group",   Kind::GroupBox,    "",      200, 110, 120,  60, "Группа",        {13, true}, kPlatform, Shown,  Enabled,  NoTab},
    {"Choice",  Kind::RadioGroup,  "",      330,   5, 150, 100, "Выбор",         {13, true}, kPlatform, Shown,  Enabled,  NoTab},
    {"View",    Kind::TextView,    "",      330, 110, 150,  40, "Текст",         {},         kPlatform, Shown,  Enabled,  NoTab},
    {"Pages",   Kind::PageView,    "",      330, 160, 150,  60, "",              {},         kPlatform, Shown,  Enabled,  NoTab},
    {"InGroup", Kind::Label,       "Group",   8,  20,   0,   0, "внутри",        {},         kBlack,    Shown,  Enabled,  NoTab},
};
// clang-format on

// The text a control shows, read the way its kind holds it.
QString shownText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* r = qobject_cast<const QTextEdit*>(w)) return r->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The colour a row's colour column gives, read the way its kind takes it: the light of a lamp, the
// ground of a scroll box's content, of memos and text boxes, the text colour of the others (as
// enabled: a disabled control keeps the platform's grey).
QColor shownColour(const QWidget* w) {
    if (auto* l = qobject_cast<const Lamp*>(w)) return l->light();
    if (auto* b = qobject_cast<const ScrollBox*>(w))
        return b->content()->palette().color(QPalette::Active, QPalette::Window);
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return w->palette().color(QPalette::Active, QPalette::Base);
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

std::vector<std::string> names(const QList<QWidget*>& widgets) {
    std::vector<std::string> out;
    for (const QWidget* w : widgets)
        out.push_back(w->objectName().toStdString());
    return out;
}

} // namespace

// Each row becomes a control of its kind, named, in its parent, at its place, of its size (or sized
// to its text), in its visibility and enabling.
TEST(Layout, EveryRowAtItsPlaceInItsParentWithItsState) {
    QWidget root;
    const Controls c = buildControls(&root, kEveryKind);
    const std::pair<const char*, const char*> kinds[] = {
        {"Caption", "QLabel"},
        {"Value", "QLabel"},
        {"Link", "forms::LinkLabel"},
        {"Name", "QLineEdit"},
        {"Ok", "forms::PushButton"},
        {"Plain", "QPushButton"},
        {"Digit", "forms::DigitBox"},
        {"Number", "forms::NumericEdit"},
        {"Light", "forms::Lamp"},
        {"Picture", "QLabel"},
        {"Notes", "QPlainTextEdit"},
        {"Frame", "QFrame"},
        {"Box", "QWidget"},
        {"Group", "QGroupBox"},
        {"Choice", "forms::RadioGroup"},
        {"View", "QPlainTextEdit"},
        {"Pages", "forms::PageView"},
        {"Scroll", "forms::ScrollBox"},
        {"InScroll1", "forms::RichEdit"},
    };
    for (const auto& [name, kind] : kinds)
        EXPECT_STREQ(c[name]->metaObject()->className(), kind) << name;

    for (const Control& row : kEveryKind) {
        SCOPED_TRACE(row.name);
        QWidget* w = c[row.name];
        const QWidget* holder = !*row.parent ? &root : c[row.parent];
        if (auto* box = qobject_cast<const ScrollBox*>(holder)) holder = box->content();
        EXPECT_EQ(w->parentWidget(), holder);
        EXPECT_EQ(w->pos(), QPoint(row.left, row.top));
        EXPECT_EQ(w->size(), row.width || row.height ? QSize(row.width, row.height) : w->sizeHint());
        EXPECT_EQ(w->isHidden(), !row.visible);
        EXPECT_EQ(w->isEnabled(), row.enabled);
    }
}

// The text, font and colour columns, in the reading of each kind; kPlatform leaves the platform's
// colour (black text, a text view on the face colour); a font of 0 pixels is the window's.
TEST(Layout, EveryRowWithItsTextFontAndColour) {
    QWidget root;
    const Controls c = buildControls(&root, kEveryKind);
    const QFont window = QApplication::font();
    struct Look {
        const char* name;
        QString text;
        int px;
        bool bold;
        QColor colour; // invalid: the kind takes no colour
    };
    const QColor face = c["View"]->palette().color(QPalette::Window);
    const Look looks[] = {
        {"Caption", "Заголовок", 12, true, QColor(255, 0, 0)},
        {"Value", "0", 11, false, Qt::black},
        {"Link", "Далее >>", 13, false, Qt::black},
        {"Small", "<< Назад", 11, false, Qt::black},
        {"Name", "Иванов", 14, false, {}},
        {"Ok", "OK", window.pixelSize(), false, {}},
        {"Digit", "7", window.pixelSize(), false, {}},
        {"Light", "", window.pixelSize(), false, QColor(0, 128, 0)},
        {"Notes", "раз\nдва", 13, false, QColor(0xFF, 0xFF, 0xE0)},
        {"Group", "Группа", 13, true, {}},
        {"View", "Текст", window.pixelSize(), false, face},
        {"Scroll", "", window.pixelSize(), false, Qt::white},
        {"InScroll1", "строка", window.pixelSize(), false, QColor(0xFF, 0xFF, 0)},
        {"InGroup", "внутри", 11, false, Qt::black},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        const QWidget* w = c[l.name];
        EXPECT_EQ(shownText(w), l.text);
        EXPECT_EQ(w->font().pixelSize(), l.px);
        EXPECT_EQ(w->font().bold(), l.bold);
        if (l.colour.isValid()) {
            EXPECT_EQ(shownColour(w), l.colour);
        }
    }
    EXPECT_TRUE(c["Link"]->font().underline());
    // A face label covers what lies beneath it; a label lets it show through.
    EXPECT_TRUE(c["Value"]->autoFillBackground());
    EXPECT_FALSE(c["Caption"]->autoFillBackground());
    // A radio group's font is its items'; the caption keeps the frame's own.
    auto* choice = c.get<RadioGroup>("Choice");
    EXPECT_EQ(choice->title(), "Выбор");
    choice->addItem("первый");
    EXPECT_EQ(choice->itemButton(0)->font().pixelSize(), 13);
    EXPECT_TRUE(choice->itemButton(0)->font().bold());
    EXPECT_EQ(choice->font().pixelSize(), window.pixelSize());
    EXPECT_FALSE(choice->font().bold());
}

// Rows come in stacking order: among the controls of one parent, a later row lies above an earlier.
// The tab chain begins right after the root and runs by tab index within each parent, a
// container's stops right after it, and those of a container that is no stop itself after all
// the others.
TEST(Layout, RowsInStackingOrderAndTabStopsByIndex) {
    QWidget root;
    const Controls c = buildControls(&root, kEveryKind);
    EXPECT_EQ(names(root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)),
              (std::vector<std::string>{"Caption", "Value", "Link", "Small", "Scroll", "Name", "Ok", "Plain",
                                        "Digit", "Number", "Light", "Picture", "Notes", "Frame", "Box",
                                        "Group", "Choice", "View", "Pages"}));
    EXPECT_EQ(names(c["Box"]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)),
              (std::vector<std::string>{"InBox1", "InBox0"}));

    std::vector<std::string> stops;
    for (QWidget* w = root.nextInFocusChain(); w != &root; w = w->nextInFocusChain())
        for (const Control& row : kEveryKind)
            if (row.tabIndex != NoTab && w->objectName() == QString::fromUtf8(row.name))
                stops.push_back(row.name);
    EXPECT_EQ(stops, (std::vector<std::string>{"Digit", "Ok", "Name", "Number", "Box", "InBox0", "InBox1",
                                               "InScroll0", "InScroll1"}));
    EXPECT_EQ(root.nextInFocusChain(), c["Digit"]);
}
