#include "coderlab/Unit9.h"

#include "coderlab/Unit6.h"
#include "coderlab/program.h"
#include "forms/link_label.h"

namespace coderlab {

TForm9::TForm9(CoderLab& app) : app_(app) {
    setObjectName("Form9");
    setSizeableFrame(QStringLiteral("Практика кодирования"), 585, 260, 405, 327);
    RzURLLabel3 = forms::makeLink(this, "RzURLLabel3", QStringLiteral("Перейти к кодированию >>"), 208, 201);
    connect(RzURLLabel3, &forms::LinkLabel::clicked, this, &TForm9::RzURLLabel3Click);
}

void TForm9::RzURLLabel3Click() {
    goOn(app_.Form6);
    // The practice takes the value when this link makes it the active window, and only then:
    // the window also becomes active again after each of its own message boxes.
    app_.Form6->FormActivate();
}

} // namespace coderlab
