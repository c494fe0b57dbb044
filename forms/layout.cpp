/*
 * Turns a table of rows into child widgets in one pass, then does the work that needs the whole
 * table. For each row, create makes the widget and place gives it geometry and font, while
 * buildControls names it and records it so that later rows can use it as their parent. Scroll
 * boxes are fitted and the focus chain is linked only after that pass, since both depend on every
 * row being there. The Controls returned finds the widgets by the object names set here.
 */
#include "forms/layout.h"

#include "forms/color_state.h"
#include "forms/digit_box.h"
#include "forms/label.h"
#include "forms/lamp.h"
#include "forms/link_label.h"
#include "forms/numeric_edit.h"
#include "forms/page_view.h"
#include "forms/push_button.h"
#include "forms/radio_group.h"
#include "forms/rich_edit.h"
#include "forms/scroll_box.h"
#include "forms/tab_order.h"
#include "forms/ui_font.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <vector>

namespace forms {
namespace {

// The mask drops the top byte, so kPlatform (0xFF000000) would come out as black; a caller that
// means to keep the platform's colour must test for it first.
QColor rgb(std::uint32_t c) {
    return QColor::fromRgb(c & 0xFFFFFFu);
}

// Sets the ground colour `role` of `w` unless the row leaves the platform's own.
void setGround(QWidget* w, QPalette::ColorRole role, std::uint32_t colour) {
    if (colour == kPlatform) return;
    QPalette p = w->palette();
    p.setColor(role, rgb(colour));
    w->setPalette(p);
}

QWidget* create(const Control& c, QWidget* parent) {
    const QString text = QString::fromUtf8(c.text);
    switch (c.kind) {
    case Kind::Label:
    case Kind::FaceLabel: {
        LabelLook look{c.font.px ? c.font.px : 11, c.font.bold,
                       rgb(c.colour == kPlatform ? kBlack : c.colour), c.kind == Kind::FaceLabel};
        return c.width || c.height
                   ? makeLabel(parent, c.name, text, QRect(c.left, c.top, c.width, c.height), look)
                   : makeLabel(parent, c.name, text, c.left, c.top, look);
    }
    case Kind::Link:
        return new LinkLabel(text, parent, c.font.px ? c.font.px : 13);
    case Kind::Edit:
        return new QLineEdit(text, parent);
    case Kind::Button:
        return new PushButton(text, parent);
    case Kind::SpaceButton: {
        auto* b = new QPushButton(text, parent);
        // With autoDefault on, QPushButton would itself click on Enter; off, only Space presses
        // it.
        b->setAutoDefault(false);
        return b;
    }
    case Kind::DigitBox: {
        auto* d = new DigitBox(parent);
        d->setText(text);
        setColorState(d, ColorState::Neutral);
        return d;
    }
    case Kind::NumericEdit: {
        auto* n = new NumericEdit(parent);
        setColorState(n, ColorState::Neutral);
        return n;
    }
    case Kind::Lamp:
        return new Lamp(rgb(c.colour), parent);
    case Kind::Image: {
        auto* l = new QLabel(parent);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    }
    case Kind::Memo: {
        auto* m = new QPlainTextEdit(text, parent);
        setGround(m, QPalette::Base, c.colour);
        return m;
    }
    case Kind::Bevel: {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return f;
    }
    case Kind::Panel:
        return new QWidget(parent);
    case Kind::GroupBox:
        return new QGroupBox(text, parent);
    case Kind::RadioGroup:
        return new RadioGroup(text, parent, uiFont(c.font.px ? c.font.px : 11, c.font.bold));
    case Kind::TextView: {
        auto* t = new QPlainTextEdit(text, parent);
        t->setReadOnly(true);
        t->setFrameStyle(QFrame::NoFrame);
        t->setTabChangesFocus(true);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette p = t->palette();
        // A text edit paints its ground with Base, so the window's face colour has to be copied
        // into that role to make the view blend in.
        p.setColor(QPalette::Base, c.colour == kPlatform ? p.color(QPalette::Window) : rgb(c.colour));
        t->setPalette(p);
        t->document()->setDocumentMargin(0);
        return t;
    }
    case Kind::PageView:
        return new PageView(parent);
    case Kind::ScrollBox: {
        auto* b = new ScrollBox(parent);
        setGround(b->content(), QPalette::Window, c.colour);
        return b;
    }
    case Kind::RichEdit: {
        auto* r = new RichEdit(text, parent);
        setGround(r, QPalette::Base, c.colour);
        return r;
    }
    }
    // Every Kind has a case that returns, so only a value outside the enum, or a new kind without
    // a case, gets here.
    throw std::logic_error("unknown control kind");
}

// Places the control: a given size, or its own size at its corner (labels made by makeLabel are
// placed already).
void place(QWidget* w, const Control& c) {
    if (c.kind == Kind::Label || c.kind == Kind::FaceLabel) return;
    if (c.width || c.height)
        w->setGeometry(c.left, c.top, c.width, c.height);
    else {
        w->move(c.left, c.top);
        w->adjustSize();
    }
    // A link has its font from its constructor, and a radio group's row font is for the items
    // rather than the caption, so neither is set here.
    if (c.font.px && c.kind != Kind::Link && c.kind != Kind::RadioGroup)
        w->setFont(uiFont(c.font.px, c.font.bold));
}

} // namespace

// Starts from the top-level window, so the message names the window even when `w` is only a client
// area inside it.
std::string windowFault(const QWidget* w, const QString& control, const char* what) {
    return "window " + w->window()->objectName().toStdString() + ", control " + control.toStdString() + ": " +
           what;
}

// A parent's row must come before the rows that name it, because names are resolved as the rows
// are read. If a name repeats, later rows attach to the latest widget of that name. When a row
// throws, the widgets built before it stay under `root`.
Controls buildControls(QWidget* root, std::span<const Control> table) {
    std::map<std::string, QWidget*> byName; // the widget that holds a row's own rows
    std::vector<ScrollBox*> boxes;
    std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> stops; // parent -> (tab index, control)
    std::vector<QWidget*> holders; // the parents other than the root that hold stops, in table order
    for (const Control& c : table) {
        QWidget* parent = root;
        if (c.parent && *c.parent) {
            const auto it = byName.find(c.parent);
            if (it == byName.end())
                throw std::logic_error(std::string("layout row before its parent: ") + c.name);
            parent = it->second;
        }
        QWidget* w = create(c, parent);
        w->setObjectName(QString::fromUtf8(c.name));
        place(w, c);
        // Needed when the root is already on screen, as a child added then stays hidden until it
        // is shown explicitly.
        w->setVisible(c.visible);
        w->setEnabled(c.enabled);
        if (auto* box = qobject_cast<ScrollBox*>(w)) {
            boxes.push_back(box);
            // Rows that name the box become children of its content area, not of the box itself.
            byName[c.name] = box->content();
        } else
            byName[c.name] = w;
        if (c.tabIndex == NoTab) continue;
        // Has to run before the next line, whose operator[] creates the entry; that way a parent
        // is listed once, at its first stop. An outer holder is thus listed before a tab stop
        // inside it that holds stops of its own, and no control is walked twice.
        if (parent != root && stops.find(parent) == stops.end()) holders.push_back(parent);
        stops[parent].emplace_back(c.tabIndex, w);
    }

    for (ScrollBox* box : boxes)
        box->fitContent();

    // The focus chain, depth first: each parent's stops by tab index, a container's own stops right
    // after it.
    std::vector<QWidget*> chain;
    // With A at index 1 and panel P at index 0 under the root, and X at 1 and Y at 0 inside P, the
    // chain becomes P, Y, X, A. Equal indexes keep their table order through the stable sort. The
    // lambda takes itself as `self` because it cannot name itself.
    const auto walk = [&](auto&& self, QWidget* parent) -> void {
        auto it = stops.find(parent);
        if (it == stops.end()) return;
        auto list = it->second;
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [index, w] : list) {
            chain.push_back(w);
            self(self, w);
        }
    };
    walk(walk, root);
    // A container that is no tab stop itself still holds stops: they follow, in table order.
    for (QWidget* parent : holders)
        if (std::find(chain.begin(), chain.end(), parent) == chain.end()) walk(walk, parent);
    // The chain begins right after the root, so that the window's first tab stop is the first.
    if (!chain.empty()) chainAfter(root, chain.front());
    // Runs front to back, so that each control is put after one that already has its place.
    for (std::size_t i = 1; i < chain.size(); ++i)
        chainAfter(chain[i - 1], chain[i]);
    return Controls(root);
}

} // namespace forms
