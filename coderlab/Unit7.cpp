#include "coderlab/Unit7.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace coderlab {
namespace {

using namespace forms;

// clang-format off
constexpr Control kLayout[] = {
    // name      kind               parent left top  w    h   text                                              font  colour     visible enabled   tab
    {"Label1",  Kind::Label,       "",    32,  16,   0,  0, "Пожалуйста, введите вашу фамилию, имя, отчество", {13}, kBlack,    Shown, Enabled,  NoTab},
    {"Label2",  Kind::Label,       "",    32,  60,   0,  0, "Студент 1:",                                      {13}, kBlack,    Shown, Enabled,  NoTab},
    {"Edit1",   Kind::Edit,        "",   112,  56, 257, 21, "",                                                {},   kPlatform, Shown, Enabled,  0},
    {"Label3",  Kind::Label,       "",    32,  92,   0,  0, "Студент 2:",                                      {13}, kBlack,    Shown, Disabled, NoTab},
    {"Edit2",   Kind::Edit,        "",   112,  88, 257, 21, "",                                                {},   kPlatform, Shown, Disabled, 1},
    {"Button1", Kind::SpaceButton, "",   168, 128,  75, 25, "OK",                                              {},   kPlatform, Shown, Disabled, 2},
};
// clang-format on

} // namespace

TForm7::TForm7() {
    setObjectName("Form7");
    setFixedFrame(QStringLiteral("Регистрация"), 414, 170);
    const Controls c = buildControls(this, kLayout);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Edit1 = c.get<QLineEdit>("Edit1");
    Edit2 = c.get<QLineEdit>("Edit2");
    Button1 = c.get<QPushButton>("Button1"); // not the default button: Enter does not press it
    connect(Edit1, &QLineEdit::textChanged, this, &TForm7::Edit1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
}

void TForm7::Edit1Change() {
    // The text is not trimmed: a blank alone counts as a name. Disabling Edit2 keeps its text.
    const bool named = !Edit1->text().isEmpty();
    Button1->setEnabled(named);
    Label3->setEnabled(named);
    Edit2->setEnabled(named);
}

void TForm7::Button1Click() {
    followLink("Button1");
}

} // namespace coderlab
