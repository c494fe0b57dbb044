#include "coderlab/Unit5.h"

#include "forms/link_label.h"

namespace coderlab {
namespace {

using namespace forms;

// clang-format off
constexpr Control kLayout[] = {
    // name       kind        parent left top  w  h  text  font colour  visible enabled tab
    {"RzURLLabel1", Kind::Link, "", 360, 491, 0, 0, "Перейти к практике кодирования >>", {}, kBlack, Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

std::span<const Control> TForm5::layout() {
    return kLayout;
}

TForm5::TForm5() {
    setObjectName("Form5");
    setFixedFrame(QStringLiteral("Демонстрация работы нелинейного кодера"), 604, 523);
    const Controls c = buildControls(this, kLayout);
    RzURLLabel1 = c.get<LinkLabel>("RzURLLabel1");
    connect(RzURLLabel1, &LinkLabel::clicked, this, &TForm5::RzURLLabel1Click);
}

void TForm5::RzURLLabel1Click() {
    followLink("RzURLLabel1");
}

} // namespace coderlab
