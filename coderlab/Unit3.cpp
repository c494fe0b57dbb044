#include "coderlab/Unit3.h"

#include "coderlab/Unit4.h"
#include "coderlab/program.h"
#include "forms/link_label.h"

namespace coderlab {

TForm3::TForm3(CoderLab& app) : app_(app) {
    setObjectName("Form3");
    setFixedFrame(QStringLiteral("Просмотр теории"), 590, 441);
    RzURLLabel1 =
        forms::makeLink(this, "RzURLLabel1", QStringLiteral("Перейти к вводному тесту >>"), 176, 10);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm3::RzURLLabel1Click);
}

void TForm3::RzURLLabel1Click() {
    goOn(app_.Form4);
}

} // namespace coderlab
