#include "coderlab/Unit6.h"

#include "coderlab/Unit8.h"
#include "coderlab/Unit9.h"
#include "coderlab/program.h"
#include "forms/link_label.h"

namespace coderlab {

TForm6::TForm6(CoderLab& app) : app_(app) {
    setObjectName("Form6");
    setFixedFrame(QStringLiteral("Практика кодирования"), 604, 524);
    RzURLLabel1 = forms::makeLink(this, "RzURLLabel1", QStringLiteral("Перейти к итоговому тесту >>"), 392, 492);
    RzURLLabel2 = forms::makeLink(this, "RzURLLabel2", QStringLiteral("<< Повторить кодирование"), 16, 492);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm6::RzURLLabel1Click);
    connect(RzURLLabel2, &forms::LinkLabel::clicked, this, &TForm6::RzURLLabel2Click);
    Reset();
}

void TForm6::Reset() {}

void TForm6::FormActivate() {}

void TForm6::RzURLLabel1Click() { goOn(app_.Form8); }

void TForm6::RzURLLabel2Click() {
    Reset();
    goOn(app_.Form9);
}

} // namespace coderlab
