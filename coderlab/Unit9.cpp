#include "coderlab/Unit9.h"

#include "coderlab/model/whole_number.h"
#include "forms/link_label.h"

#include <QLabel>
#include <QLineEdit>

namespace coderlab {
namespace {

using namespace forms;

// clang-format off
constexpr Control kLayout[] = {
    // name          kind         parent left top  w    h   text                                    font  colour     visible enabled tab
    {"Label1",      Kind::Label, "",    40,  24,   0,  0, "Введите значение Uаим для кодирования", {24}, kBlack,    Shown, Enabled, NoTab},
    {"Label2",      Kind::Label, "",   176,  72,   0,  0, "Uаим =",                                {},   kBlack,    Shown, Enabled, NoTab},
    {"Edit1",       Kind::Edit,  "",   232,  64, 121, 21, "",                                      {},   kPlatform, Shown, Enabled, 0},
    {"RzURLLabel3", Kind::Link,  "",   208, 201,   0,  0, "Перейти к кодированию >>",              {},   kBlack,    Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

TForm9::TForm9(forms::Dialogs& dialogs) : dialogs_(dialogs) {
    setObjectName("Form9");
    setSizeableFrame(QStringLiteral("Практика кодирования"), 585, 260, 405, 327);
    const Controls c = buildControls(this, kLayout);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Edit1 = c.get<QLineEdit>("Edit1");
    RzURLLabel3 = c.get<LinkLabel>("RzURLLabel3");
    connect(RzURLLabel3, &LinkLabel::clicked, this, &TForm9::RzURLLabel3Click);
}

void TForm9::RzURLLabel3Click() {
    const QString text = Edit1->text();
    const std::optional<std::int32_t> value = ReadWholeNumber(text.toStdU16String());
    const auto refuse = [this](const QString& message) {
        dialogs_.message(this, QStringLiteral("Ощибка ввода"), message, forms::MsgIcon::Error);
    };
    if (text.isEmpty()) return refuse(QStringLiteral("Не введено значение Uаим"));
    if (value == 0) return refuse(QStringLiteral("Uаим не должен равняться 0"));
    if (!value) return refuse(QStringLiteral("Значение Uаим должно быть числом"));
    // The practice takes the value when this link makes it the active window, and only then: the
    // window also becomes active again after each of its own message boxes.
    followLink("RzURLLabel3");
}

} // namespace coderlab
