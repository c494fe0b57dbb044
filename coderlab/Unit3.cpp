/*
 * Shows the theory as one long scrolling column of text boxes and pictures, with a link to the
 * entry test at its end. The kLayout table fixes each place in the column, the constructor builds
 * the controls from it, and figure() fills the three image labels with pictures made by the
 * pictures functions. A click on the link goes through RzURLLabel1Click to followLink.
 */
#include "coderlab/Unit3.h"

#include "coderlab/pictures/theory_pictures.h"
#include "coderlab/theory_text.h"
#include "forms/link_label.h"
#include "forms/rich_edit.h"
#include "forms/scroll_box.h"

#include <QLabel>
#include <QPixmap>

namespace coderlab {
namespace {

using namespace forms;

// The scroll box holds one column, 570 wide: the four parts of the text, the figures between them,
// the link at the end. The legend's box covers the bottom of the last figure's place.
// clang-format off
constexpr Control kLayout[] = {
    // name          kind            parent        left  top    w    h   text                           font  colour  visible enabled tab
    {"ScrollBox1",   Kind::ScrollBox, "",             0,    0, 590, 441, "",                            {},   kWhite, Shown, Enabled, NoTab},
    {"RzRichEdit1",  Kind::RichEdit, "ScrollBox1",    0,    0, 570, 735, kTheoryText1,                  {16}, kWhite, Shown, Enabled, 0},
    {"Image1",       Kind::Image,    "ScrollBox1",    0,  735, 570, 325, "",                            {},   kPlatform, Shown, Enabled, NoTab},
    {"RzRichEdit11", Kind::RichEdit, "ScrollBox1",    0, 1060, 570, 754, kTheoryText11,                 {16}, kWhite, Shown, Enabled, 1},
    {"Image2",       Kind::Image,    "ScrollBox1",    0, 1814, 570, 275, "",                            {},   kPlatform, Shown, Enabled, NoTab},
    {"RzRichEdit2",  Kind::RichEdit, "ScrollBox1",    0, 2089, 570, 209, kTheoryText2,                  {16}, kWhite, Shown, Enabled, 2},
    {"Image3",       Kind::Image,    "ScrollBox1",    0, 2298, 570, 406, "",                            {},   kPlatform, Shown, Enabled, NoTab},
    {"RzRichEdit3",  Kind::RichEdit, "ScrollBox1",    0, 2651, 567, 480, kTheoryText3,                  {16}, kWhite, Shown, Enabled, 3},
    {"RzURLLabel1",  Kind::Link,     "ScrollBox1",  176, 3131, 209,  27, "Перейти к вводному тесту >>", {13}, kBlack, Shown, Enabled, NoTab},
};
// clang-format on

QLabel* figure(const Controls& c, const char* name, const QImage& picture) {
    auto* l = c.get<QLabel>(name);
    // A picture smaller than its box sits in the middle, with equal margins on opposite sides.
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(QPixmap::fromImage(picture));
    return l;
}

} // namespace

TForm3::TForm3() {
    setObjectName("Form3");
    setFixedFrame(QStringLiteral("Просмотр теории"), 590, 441);
    const Controls c = buildControls(this, kLayout);
    // Tops inside the box add up by hand: 735 + 325 = 1060, 1060 + 754 = 1814, and so on. A change
    // to one height means moving every row below it.
    ScrollBox1 = c.get<ScrollBox>("ScrollBox1");
    RzRichEdit1 = c.get<RichEdit>("RzRichEdit1");
    RzRichEdit11 = c.get<RichEdit>("RzRichEdit11");
    RzRichEdit2 = c.get<RichEdit>("RzRichEdit2");
    RzRichEdit3 = c.get<RichEdit>("RzRichEdit3");
    Image1 = figure(c, "Image1", pictures::CompressionCharacteristic());
    Image2 = figure(c, "Image2", pictures::SegmentChoiceTable());
    // Image3's box spans 2298 to 2704 but RzRichEdit3 starts at 2651, covering 53 pixels. Centred
    // on 2501, a picture up to 300 high stays clear of the text.
    Image3 = figure(c, "Image3", pictures::CoderScheme());
    RzURLLabel1 = c.get<LinkLabel>("RzURLLabel1");
    connect(RzURLLabel1, &LinkLabel::clicked, this, &TForm3::RzURLLabel1Click);
}

void TForm3::RzURLLabel1Click() {
    followLink("RzURLLabel1");
}

} // namespace coderlab
