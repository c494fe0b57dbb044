#include "coderlab/Unit4.h"

#include "coderlab/Unit5.h"
#include "coderlab/program.h"
#include "forms/link_label.h"

namespace coderlab {

TForm4::TForm4(CoderLab& app) : app_(app) {
    setObjectName("Form4");
    setFixedFrame(QStringLiteral("Вводный тест"), 578, 358);
    RzURLLabel3 = forms::makeLink(this, "RzURLLabel3",
                                  QStringLiteral("Перейти к демонстрации работы кодера >>"), 280, 328);
    connect(RzURLLabel3, &forms::LinkLabel::clicked, this, &TForm4::RzURLLabel3Click);
}

void TForm4::RzURLLabel3Click() {
    goOn(app_.Form5);
}

} // namespace coderlab
