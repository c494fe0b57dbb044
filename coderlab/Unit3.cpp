#include "coderlab/Unit3.h"

#include "forms/link_label.h"

namespace coderlab {
namespace {

using namespace forms;

// clang-format off
constexpr Control kLayout[] = {
    // name       kind        parent left top  w  h  text  font colour  visible enabled tab
    {"RzURLLabel1", Kind::Link, "", 176, 10, 0, 0, "Перейти к вводному тесту >>", {}, kBlack, Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

std::span<const Control> TForm3::layout() {
    return kLayout;
}

TForm3::TForm3() {
    setObjectName("Form3");
    setFixedFrame(QStringLiteral("Просмотр теории"), 590, 441);
    const Controls c = buildControls(this, kLayout);
    RzURLLabel1 = c.get<LinkLabel>("RzURLLabel1");
    connect(RzURLLabel1, &LinkLabel::clicked, this, &TForm3::RzURLLabel1Click);
}

void TForm3::RzURLLabel1Click() {
    followLink("RzURLLabel1");
}

} // namespace coderlab
