#include "coderlab/Unit7.h"

#include "coderlab/Unit2.h"
#include "coderlab/program.h"
#include "forms/label.h"
#include "forms/ui_font.h"

#include <QLineEdit>
#include <QPushButton>

namespace coderlab {

TForm7::TForm7(CoderLab& app) : app_(app) {
    setObjectName("Form7");
    setFixedFrame(QStringLiteral("Регистрация"), 414, 170);

    Label1 = forms::makeLabel(
        this, "Label1", QStringLiteral("Пожалуйста, введите вашу фамилию, имя, отчество"), 32, 16, {13});
    Label2 = forms::makeLabel(this, "Label2", QStringLiteral("Студент 1:"), 32, 60, {13});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(112, 56, 257, 21);
    Label3 = forms::makeLabel(this, "Label3", QStringLiteral("Студент 2:"), 32, 92, {13});
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setGeometry(112, 88, 257, 21);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(168, 128, 75, 25);
    Button1->setAutoDefault(false); // Enter does not press it
    Button1->setDefault(false);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);

    Button1->setEnabled(false);
    Label3->setEnabled(false);
    Edit2->setEnabled(false);

    connect(Edit1, &QLineEdit::textChanged, this, &TForm7::Edit1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
}

void TForm7::Edit1Change() {
    // The text is not trimmed: a blank alone counts as a name. Disabling Edit2 keeps its text.
    const bool named = !Edit1->text().isEmpty();
    Button1->setEnabled(named);
    Label3->setEnabled(named);
    Edit2->setEnabled(named);
}

void TForm7::Button1Click() {
    goOn(app_.Form2);
}

} // namespace coderlab
