/*
 * Builds a window of fixed text lines from a table, with no buttons, links or handlers of its own.
 * LabShell creates it once and shows it modally each time the theory window's "Button2" link is
 * followed, so one object serves repeated openings and must keep no state between them.
 */
#include "labshell/spisok.h"

namespace labshell {
namespace {

using forms::Kind, forms::kBlack, forms::Shown, forms::Enabled, forms::NoTab;

// The references are content of the installation; these stand in for them.
// clang-format off
constexpr forms::Control kLayout[] = {
    // name     kind         parent left top w  h  text                                                                                      font colour  visible enabled tab
    {"Label1", Kind::Label, "",    8,   16, 0, 0, "1. Фамилия И. О. Многоканальные системы передачи: учебник. – Город: Издательство, год. – 000 с.",               {}, kBlack, Shown, Enabled, NoTab},
    {"Label2", Kind::Label, "",    8,   33, 0, 0, "2. Фамилия И. О. Цифровые системы передачи: учебное пособие. – Город: Издательство, год. – 000 с.",             {}, kBlack, Shown, Enabled, NoTab},
    {"Label3", Kind::Label, "",    8,   49, 0, 0, "3. Фамилия И. О. Импульсно-кодовая модуляция в многоканальной связи. – Город: Издательство, год. – 000 с.",     {}, kBlack, Shown, Enabled, NoTab},
    {"Label4", Kind::Label, "",    8,   66, 0, 0, "4. Фамилия И. О. Объединение и синхронизация цифровых потоков: учебное пособие. – Город: Издательство, год. – 000 с.", {}, kBlack, Shown, Enabled, NoTab},
    {"Label5", Kind::Label, "",    8,   83, 0, 0, "5. Фамилия И. О. Линейные тракты многоканальных систем передачи: учебник. – Город: Издательство, год. – 000 с.", {}, kBlack, Shown, Enabled, NoTab},
    {"Label6", Kind::Label, "",    8,  101, 0, 0, "6. Фамилия И. О. Теория электрической связи: учебник. – Город: Издательство, год. – 000 с.",                 {}, kBlack, Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

// The span refers to a constant with static storage, so it stays valid without a TForm4. The
// constructor builds from the same table.
std::span<const forms::Control> TForm4::layout() {
    return kLayout;
}

TForm4::TForm4() {
    setObjectName("Form4");
    setFixedFrame(QStringLiteral("список литературы"), 963, 122);
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    // The returned set of controls is dropped because nothing touches the labels again; the form
    // owns them as its children.
    forms::buildControls(this, kLayout);
}

} // namespace labshell
