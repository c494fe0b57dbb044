#include "coderlab/Unit1.h"

#include "coderlab/Unit7.h"
#include "coderlab/program.h"
#include "forms/label.h"
#include "forms/link_label.h"

namespace coderlab {

TForm1::TForm1(CoderLab& app) : app_(app) {
    setObjectName("Form1");
    setFixedFrame(QStringLiteral("Лабораторно-практическое занятие \"Изучение работы нелинейного кодера\""),
                  412, 207);

    // Each title line is a white copy on the face colour with the black text 2 pixels to its left,
    // which gives the embossed look; the white one is made first so the black one lies above it.
    const forms::LabelLook white{18, true, Qt::white, true};
    const forms::LabelLook black{18, true, Qt::black, false};
    const QString line1 = QStringLiteral("Лабораторно-практическое занятие");
    const QString line2 = QStringLiteral("\"Изучение работы нелинейного кодера\"");
    Label3 = forms::makeLabel(this, "Label3", line1, QRect(26, 8, 360, 24), white);
    Label2 = forms::makeLabel(this, "Label2", line1, QRect(24, 8, 360, 24), black);
    Label5 = forms::makeLabel(this, "Label5", line2, QRect(10, 40, 400, 24), white);
    Label4 = forms::makeLabel(this, "Label4", line2, QRect(8, 40, 400, 24), black);

    RzURLLabel1 = new forms::LinkLabel(QStringLiteral("Начать работу >>"), this);
    RzURLLabel1->setObjectName("RzURLLabel1");
    RzURLLabel1->move(152, 112);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm1::RzURLLabel1Click);

    Label1 = forms::makeLabel(this, "Label1", QStringLiteral("Ильмегорск, 2010 г."), 136, 184, {13});
}

void TForm1::RzURLLabel1Click() {
    goOn(app_.Form7);
}

} // namespace coderlab
