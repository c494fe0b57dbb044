/*
 * Shows the five steps of the work as fixed text and offers one link onward. The kLayout table
 * holds all positions and texts; the constructor builds the controls from it, stores the pointers
 * under the names used in the table, and connects the link. A click runs RzURLLabel1Click, which
 * hands the link's name to followLink.
 */
#include "coderlab/Unit2.h"

#include "forms/link_label.h"

#include <QLabel>

namespace coderlab {
namespace {

using namespace forms;

// clang-format off
constexpr Control kLayout[] = {
    // name          kind         parent left top w  h  text                                             font  colour visible enabled tab
    {"Label1",      Kind::Label, "",    72,  16, 0, 0, "Порядок выполнения работы:",                    {13}, kRed,   Shown, Enabled, NoTab},
    {"Label2",      Kind::Label, "",    16,  48, 0, 0, "- Ознакомиться с теорией кодирования;",         {13}, kRed,   Shown, Enabled, NoTab},
    {"Label3",      Kind::Label, "",    16,  72, 0, 0, "- Верно ответить на вопросы вводного теста;",   {13}, kRed,   Shown, Enabled, NoTab},
    {"Label4",      Kind::Label, "",    16,  96, 0, 0, "- Изучить принцип работы нелинейного кодера;",  {13}, kRed,   Shown, Enabled, NoTab},
    {"Label5",      Kind::Label, "",    16, 120, 0, 0, "- Самомтоятельно произвести кодирование;",      {13}, kRed,   Shown, Enabled, NoTab},
    {"Label7",      Kind::Label, "",    16, 144, 0, 0, "- Выполнить итоговый тест.",                    {13}, kRed,   Shown, Enabled, NoTab},
    {"RzURLLabel1", Kind::Link,  "",    88, 184, 0, 0, "Начать просмотр теории >>",                     {},   kBlack, Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

// Each name passed to get has to match a row of kLayout, so renaming a control means changing both
// places.
TForm2::TForm2() {
    setObjectName("Form2");
    setFixedFrame(QStringLiteral("Порядок выполнения работы:"), 344, 223);
    const Controls c = buildControls(this, kLayout);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    // The numbering skips 6: kLayout has no Label6 row.
    Label7 = c.get<QLabel>("Label7");
    RzURLLabel1 = c.get<LinkLabel>("RzURLLabel1");
    connect(RzURLLabel1, &LinkLabel::clicked, this, &TForm2::RzURLLabel1Click);
}

// Other windows also call their link RzURLLabel1, so this name alone does not identify a link
// across the program.
void TForm2::RzURLLabel1Click() {
    followLink("RzURLLabel1");
}

} // namespace coderlab
