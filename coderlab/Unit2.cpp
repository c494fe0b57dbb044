#include "coderlab/Unit2.h"

#include "coderlab/Unit3.h"
#include "coderlab/program.h"
#include "forms/label.h"
#include "forms/link_label.h"

namespace coderlab {

TForm2::TForm2(CoderLab& app) : app_(app) {
    setObjectName("Form2");
    setFixedFrame(QStringLiteral("Порядок выполнения работы:"), 344, 223);
    const forms::LabelLook red{13, false, Qt::red, false};
    Label1 = forms::makeLabel(this, "Label1", QStringLiteral("Порядок выполнения работы:"), 72, 16, red);
    Label2 = forms::makeLabel(this, "Label2", QStringLiteral("- Ознакомиться с теорией кодирования;"), 16, 48,
                              red);
    Label3 = forms::makeLabel(this, "Label3", QStringLiteral("- Верно ответить на вопросы вводного теста;"),
                              16, 72, red);
    Label4 = forms::makeLabel(this, "Label4", QStringLiteral("- Изучить принцип работы нелинейного кодера;"),
                              16, 96, red);
    Label5 = forms::makeLabel(this, "Label5", QStringLiteral("- Самомтоятельно произвести кодирование;"), 16,
                              120, red);
    Label7 = forms::makeLabel(this, "Label7", QStringLiteral("- Выполнить итоговый тест."), 16, 144, red);

    RzURLLabel1 = new forms::LinkLabel(QStringLiteral("Начать просмотр теории >>"), this);
    RzURLLabel1->setObjectName("RzURLLabel1");
    RzURLLabel1->move(88, 184);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm2::RzURLLabel1Click);
}

void TForm2::RzURLLabel1Click() {
    goOn(app_.Form3);
}

} // namespace coderlab
