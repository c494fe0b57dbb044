/*
 * Builds the about window from a table and then paints the banner into its image label. The
 * controls must exist with their sizes before the painting, since the picture is made to fit the
 * label. The single button hides the window and follows a link, which LabShell wires to the menu,
 * so this class knows nothing of the other windows.
 */
#include "labshell/screenshot.h"

#include "labshell/banner.h"
#include "labshell/installation_names.h"

namespace labshell {
namespace {

using forms::Kind, forms::kPlatform, forms::kBlack, forms::Shown, forms::Enabled, forms::NoTab;

// clang-format off
constexpr forms::Control kLayout[] = {
    // name      kind          parent left top  w    h    text                                   font  colour     visible enabled tab
    {"Image1",  Kind::Image,  "",    3,   6,   750, 185, "",                                    {},   kPlatform, Shown, Enabled, NoTab},
    {"Label1",  Kind::Label,  "",    16,  219, 0,   0,   "Программный интерфейс для лабораторно-практического занятия "
                                                         "\"Формирование канального цифрового сигнала\"",
                                                                                                {12}, kBlack,    Shown, Enabled, NoTab},
    {"Label2",  Kind::Label,  "",    16,  251, 0,   0,   "Разработчик " LABSHELL_DEVELOPER_NAME, {},   kBlack,    Shown, Enabled, NoTab},
    {"Label3",  Kind::Label,  "",    16,  267, 0,   0,   "Руководитель " LABSHELL_SUPERVISOR_NAME,
                                                                                                {},   kBlack,    Shown, Enabled, NoTab},
    {"Label4",  Kind::Label,  "",    16,  299, 0,   0,   "Ильмегорск 2008 г.",                  {},   kBlack,    Shown, Enabled, NoTab},
    {"Button1", Kind::Button, "",    672, 291, 65,  25,  "закрыть",                             {},   kPlatform, Shown, Enabled, 0},
};
// clang-format on

} // namespace

std::span<const forms::Control> TForm3::layout() {
    return kLayout;
}

TForm3::TForm3() {
    setObjectName("Form3");
    // No caption: a blank keeps the platform from putting the program's name there.
    setFixedFrame(QStringLiteral(" "), 756, 336, true);
    // LabShell::Run shows this window before the menu, which would otherwise be free to cover it.
    // Changing a flag hides a widget that is already visible, so it is done here, before the first
    // show.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const forms::Controls c = forms::buildControls(this, kLayout);
    Image1 = c.get<QLabel>("Image1");
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Button1 = c.get<QPushButton>("Button1");
    // The table gives 750 by 185, which leaves the banner 185 - 58 - 16 = 111 pixels of height
    // below its title.
    Image1->setPixmap(paintBanner(Image1->size()));

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button1Click() {
    // Hiding comes first, so this topmost window is out of the way when the link activates the
    // menu. The object lives on, owned by LabShell.
    hide();
    followLink("Button1");
}

} // namespace labshell
