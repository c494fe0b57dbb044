/*
 * Shows one of two local pages in a page view and leads on to the literature list through a link.
 * Both page paths are worked out at construction and stay constant. The constructor loads no page:
 * that is left to the activation handler, which brings back the theory page even if the other one
 * was open.
 */
#include "labshell/teory.h"

#include "forms/activation.h"

#include <QDir>

namespace labshell {
namespace {

using forms::Kind, forms::kPlatform, forms::Shown, forms::Enabled;

// clang-format off
constexpr forms::Control kLayout[] = {
    // name          kind            parent left top  w    h    text                          font colour     visible enabled tab
    {"WebBrowser1", Kind::PageView, "",    8,   8,   777, 465, "",                           {},  kPlatform, Shown, Enabled, 0},
    {"Button4",     Kind::Button,   "",    8,   480, 129, 25,  "Теория",                     {},  kPlatform, Shown, Enabled, 4},
    {"Button3",     Kind::Button,   "",    144, 480, 169, 25,  "Основные понятия и термины", {},  kPlatform, Shown, Enabled, 3},
    {"Button2",     Kind::Button,   "",    320, 480, 145, 25,  "Список литературы",          {},  kPlatform, Shown, Enabled, 2},
    {"Button1",     Kind::Button,   "",    720, 480, 65,  25,  "Выход",                      {},  kPlatform, Shown, Enabled, 1},
};
// clang-format on

QString pageIn(const QString& folder, const char* page) {
    // Only joins the names, without checking that the page exists: "/opt/lab" and "html/pon.htm"
    // give "/opt/lab/html/pon.htm".
    return QDir(folder).filePath(QString::fromLatin1(page));
}

} // namespace

std::span<const forms::Control> TForm2::layout() {
    return kLayout;
}

TForm2::TForm2(const QString& programFolder)
    : theoryPage(pageIn(programFolder, "html/teory.htm")),
      notionsPage(pageIn(programFolder, "html/pon.htm")) {
    setObjectName("Form2");
    setFixedFrame(QStringLiteral("теория"), 792, 509, true);
    const forms::Controls c = forms::buildControls(this, kLayout);
    WebBrowser1 = c.get<forms::PageView>("WebBrowser1");
    Button4 = c.get<QPushButton>("Button4");
    Button3 = c.get<QPushButton>("Button3");
    Button2 = c.get<QPushButton>("Button2");
    Button1 = c.get<QPushButton>("Button1");

    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // Registered after WebBrowser1 is set, because the handler uses it. showTheory also calls
    // FormActivate directly, so the handler must bear running more than once for one opening.
    forms::onActivation(this, [this] { FormActivate(); });
}

void TForm2::Button4Click() {
    WebBrowser1->navigate(theoryPage);
}

void TForm2::Button3Click() {
    WebBrowser1->navigate(notionsPage);
}

void TForm2::Button2Click() {
    // The name must match the one LabShell passes to setLink.
    followLink("Button2");
}

void TForm2::Button1Click() {
    // Hidden, not destroyed: showTheory tests isVisible and shows this same object again.
    hide();
}

void TForm2::FormActivate() {
    WebBrowser1->navigate(theoryPage);
}

} // namespace labshell
