#include "coderlab/Unit5.h"

#include "coderlab/Unit9.h"
#include "coderlab/program.h"
#include "forms/link_label.h"

namespace coderlab {

TForm5::TForm5(CoderLab& app) : app_(app) {
    setObjectName("Form5");
    setFixedFrame(QStringLiteral("Демонстрация работы нелинейного кодера"), 604, 523);
    RzURLLabel1 =
        forms::makeLink(this, "RzURLLabel1", QStringLiteral("Перейти к практике кодирования >>"), 360, 491);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm5::RzURLLabel1Click);
}

void TForm5::RzURLLabel1Click() {
    goOn(app_.Form9);
}

} // namespace coderlab
