#include "coderlab/Unit4.h"

#include "forms/link_label.h"

namespace coderlab {
namespace {

using namespace forms;

// clang-format off
constexpr Control kLayout[] = {
    // name       kind        parent left top  w  h  text  font colour  visible enabled tab
    {"RzURLLabel3", Kind::Link, "", 280, 328, 0, 0, "Перейти к демонстрации работы кодера >>", {}, kBlack, Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

std::span<const Control> TForm4::layout() {
    return kLayout;
}

TForm4::TForm4() {
    setObjectName("Form4");
    setFixedFrame(QStringLiteral("Вводный тест"), 578, 358);
    const Controls c = buildControls(this, kLayout);
    RzURLLabel3 = c.get<LinkLabel>("RzURLLabel3");
    connect(RzURLLabel3, &LinkLabel::clicked, this, &TForm4::RzURLLabel3Click);
}

void TForm4::RzURLLabel3Click() {
    followLink("RzURLLabel3");
}

} // namespace coderlab
