#include "coderlab/Unit1.h"

#include "forms/link_label.h"

#include <QLabel>

namespace coderlab {
namespace {

using namespace forms;

// Each title line is a white copy on the face colour with the black text 2 pixels to its left,
// which gives the embossed look; the white one is made first so the black one lies above it.
// clang-format off
constexpr Control kLayout[] = {
    // name          kind       parent left top  w    h   text                                     font        colour  visible enabled tab
    {"Label3",      Kind::FaceLabel, "", 26,   8, 360, 24, "Лабораторно-практическое занятие",      {18, true}, kWhite, Shown, Enabled, NoTab},
    {"Label2",      Kind::Label,     "", 24,   8, 360, 24, "Лабораторно-практическое занятие",      {18, true}, kBlack, Shown, Enabled, NoTab},
    {"Label5",      Kind::FaceLabel, "", 10,  40, 400, 24, "\"Изучение работы нелинейного кодера\"", {18, true}, kWhite, Shown, Enabled, NoTab},
    {"Label4",      Kind::Label,     "",  8,  40, 400, 24, "\"Изучение работы нелинейного кодера\"", {18, true}, kBlack, Shown, Enabled, NoTab},
    {"RzURLLabel1", Kind::Link,      "", 152, 112,  0,  0, "Начать работу >>",                      {},         kBlack, Shown, Enabled, NoTab},
    {"Label1",      Kind::Label,     "", 136, 184,  0,  0, "Ильмегорск, 2010 г.",                   {13},       kBlack, Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

TForm1::TForm1() {
    setObjectName("Form1");
    setFixedFrame(QStringLiteral("Лабораторно-практическое занятие \"Изучение работы нелинейного кодера\""),
                  412, 207);
    const Controls c = buildControls(this, kLayout);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    RzURLLabel1 = c.get<LinkLabel>("RzURLLabel1");
    connect(RzURLLabel1, &LinkLabel::clicked, this, &TForm1::RzURLLabel1Click);
}

void TForm1::RzURLLabel1Click() {
    followLink("RzURLLabel1");
}

} // namespace coderlab
