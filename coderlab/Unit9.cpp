#include "coderlab/Unit9.h"

#include "coderlab/Unit6.h"
#include "coderlab/program.h"
#include "forms/label.h"
#include "forms/link_label.h"

#include <QLineEdit>

namespace coderlab {

std::optional<std::int32_t> ReadWholeNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return std::nullopt;
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

TForm9::TForm9(CoderLab& app) : app_(app) {
    setObjectName("Form9");
    setSizeableFrame(QStringLiteral("Практика кодирования"), 585, 260, 405, 327);
    Label1 = forms::makeLabel(this, "Label1", QStringLiteral("Введите значение Uаим для кодирования"), 40, 24,
                              {24});
    Label2 = forms::makeLabel(this, "Label2", QStringLiteral("Uаим ="), 176, 72);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(232, 64, 121, 21);
    RzURLLabel3 = forms::makeLink(this, "RzURLLabel3", QStringLiteral("Перейти к кодированию >>"), 208, 201);
    connect(RzURLLabel3, &forms::LinkLabel::clicked, this, &TForm9::RzURLLabel3Click);
}

void TForm9::RzURLLabel3Click() {
    const QString text = Edit1->text();
    const std::optional<std::int32_t> value = ReadWholeNumber(text);
    const auto refuse = [this](const QString& message) {
        app_.dialogs.message(QStringLiteral("Ощибка ввода"), message, forms::MsgIcon::Error);
    };
    if (text.isEmpty()) return refuse(QStringLiteral("Не введено значение Uаим"));
    if (value == 0) return refuse(QStringLiteral("Uаим не должен равняться 0"));
    if (!value) return refuse(QStringLiteral("Значение Uаим должно быть числом"));

    goOn(app_.Form6);
    // The practice takes the value when this link makes it the active window, and only then:
    // the window also becomes active again after each of its own message boxes.
    app_.Form6->FormActivate();
}

} // namespace coderlab
