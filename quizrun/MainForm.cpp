#include "quizrun/MainForm.h"

#include "common/launch_counter.h"
#include "forms/file_errors.h"
#include "forms/ui_font.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace quizrun {
namespace {

constexpr int kClientWidth = 445;
constexpr int kClientHeight = 214;
constexpr const char* kDatabaseFile = "database.txt";

const QString kInstructions =
    QStringLiteral("Чтобы ответить на вопросы теста необходимо вводить номера правильных \n"
                   "ответов\n"
                   "Пример:  Какова длительность одного КИ?\n"
                   "1. 3,91мкс\n"
                   "2. 3,91пс\n"
                   "3. 3,91мс\n"
                   "Вводить необходимо 1");

template <class W> W* place(W* w, const char* name, int left, int top) {
    w->setObjectName(QString::fromLatin1(name));
    w->move(left, top);
    return w;
}

} // namespace

TForm1::TForm1(forms::Dialogs& dialogs, lab::ClockSource clock, std::function<void(int)> endProgram)
    : dialogs_(dialogs), random_(std::move(clock)), endProgram_(std::move(endProgram)) {
    setObjectName(QStringLiteral("Form1"));
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = MainMenu1->addMenu(QStringLiteral("&Файл"));
    menuStart = file->addAction(QStringLiteral("&Начать игру"), this, &TForm1::nachaloClick);
    menuExit = file->addAction(QStringLiteral("&Выход"), this, &TForm1::CancelClick);
    QMenu* action = MainMenu1->addMenu(QStringLiteral("&Действие"));
    menuAnswer = action->addAction(QStringLiteral("П&ринять ответ"), this, &TForm1::OtvetgotovClick);
    menuAnswer->setEnabled(false);
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientWidth, menuHeight);
    setFixedFrame(QStringLiteral("Тест"), kClientWidth, kClientHeight + menuHeight);
    setWindowFlags(windowFlags() | Qt::Tool);

    // The client area below the menu bar; positions are given within it.
    auto* client = new QWidget(this);
    client->setGeometry(0, menuHeight, kClientWidth, kClientHeight);

    Bevel1 = place(new QFrame(client), "Bevel1", 4, 8);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->resize(437, 145);

    Memo1 = place(new QPlainTextEdit(kInstructions, client), "Memo1", 13, 28);
    Memo1->resize(417, 105);
    QPalette cream = Memo1->palette();
    cream.setColor(QPalette::Base, QColor(255, 251, 240));
    Memo1->setPalette(cream);

    Labelvopros = place(new QLabel(QStringLiteral("Вопрос"), client), "Labelvopros", 8, 15);
    Labelvopros->setFont(forms::uiFont(11, true));
    Labelvopros->adjustSize();
    vopros = place(new QLabel(client), "vopros", 8, 40);
    vopros->setFont(forms::uiFont(11, true));
    vopros->setWordWrap(false);
    vopros->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labelotvet = place(new QLabel(QStringLiteral("Введите ответ"), client), "Labelotvet", 16, 158);
    Labelotvet->adjustSize();

    otvet = place(new QLineEdit(client), "otvet", 16, 182);
    otvet->resize(73, 21);
    Otvetgotov = place(new QPushButton(QStringLiteral("При&нять ответ"), client), "Otvetgotov", 96, 180);
    Otvetgotov->resize(105, 26);
    nachalo = place(new QPushButton(QStringLiteral("Н&ачать тест"), client), "nachalo", 280, 180);
    nachalo->resize(75, 26);
    Cancel = place(new QPushButton(QStringLiteral("В&ыход"), client), "Cancel", 361, 180);
    Cancel->resize(75, 26);
    for (QPushButton* b : {Otvetgotov, nachalo, Cancel})
        b->setAutoDefault(false);

    QWidget::setTabOrder(nachalo, Cancel);
    QWidget::setTabOrder(Cancel, otvet);
    QWidget::setTabOrder(otvet, Otvetgotov);
    QWidget::setTabOrder(Otvetgotov, Memo1);

    setQuestionFieldsVisible(false);

    connect(nachalo, &QPushButton::clicked, this, &TForm1::nachaloClick);
    connect(Cancel, &QPushButton::clicked, this, &TForm1::CancelClick);
    connect(Otvetgotov, &QPushButton::clicked, this, &TForm1::OtvetgotovClick);
    connect(otvet, &QLineEdit::returnPressed, this, &TForm1::otvetkeypress);
    onClose = [this] { endProgram_(0); };
}

void TForm1::nachaloClick() {
    Memo1->hide();
    if (!chtenie_voprosov()) return;
    if (kol_voprosov == 0) {
        showInstructions();
        return;
    }
    nomer_voprosa = 1;
    if (!vivod_voprosa()) return;
    otvet->setFocus();
    menuAnswer->setEnabled(true);
    nachalo->hide();
    if (Form3) Form3->show();
}

bool TForm1::chtenie_voprosov() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Bank bank = readBank(kBankFile);
    QApplication::restoreOverrideCursor();
    switch (bank.status) {
    case BankStatus::Missing:
        dialogs_.message(QCoreApplication::applicationName(), QStringLiteral("Не найден файл с вопросами"),
                         forms::MsgIcon::None);
        endProgram_(0);
        return false;
    case BankStatus::Unreadable:
        dialogs_.message(QStringLiteral("Error"), QStringLiteral("Неверен формат Базы Данных"),
                         forms::MsgIcon::Error);
        return true;
    case BankStatus::Read:
        break;
    }
    voprosy = std::move(bank.voprosy);
    kol_voprosov = static_cast<int>(voprosy.size());
    if (kol_voprosov < kFullTest)
        dialogs_.message(
            QStringLiteral("Error"),
            QStringLiteral("Количество вопросов в тесте превышает количество вопросов в базе данных "
                           "пожалуйста обновите Базу Данных"),
            forms::MsgIcon::Error);
    return true;
}

bool TForm1::vivod_voprosa() {
    vopros->clear();
    const int r = drawQuestion(random_, kol_voprosov, zadannye, nomer_voprosa);
    if (r == 0) {
        finish();
        return false;
    }
    Labelvopros->setText(QStringLiteral("Вопрос №%1").arg(nomer_voprosa));
    Labelvopros->adjustSize();
    zadannye[nomer_voprosa] = r;
    tekushiy_vopros = r;
    vivod_poley_voprosa();
    QStringList lines;
    for (const std::string& line : questionLines(voprosy[r - 1]))
        lines << QString::fromStdString(line);
    vopros->setText(lines.join(QLatin1Char('\n')));
    vopros->adjustSize();
    otvet->clear();
    return true;
}

void TForm1::vivod_poley_voprosa() {
    setQuestionFieldsVisible(true);
}

void TForm1::setQuestionFieldsVisible(bool visible) {
    const std::array<QWidget*, 5> fields{Labelvopros, vopros, otvet, Labelotvet, Otvetgotov};
    for (QWidget* w : fields)
        w->setVisible(visible);
}

void TForm1::OtvetgotovClick() {
    const lab::CounterRead counter = lab::readLaunchCounter(lab::kLaunchCounterFile);
    if (counter.error != lab::FileError::None) {
        forms::showFileError(dialogs_, counter.error);
        return;
    }
    K = counter.value;
    if (isAccepted(voprosy[tekushiy_vopros - 1], otvet->text().toStdString())) {
        pravilno[nomer_voprosa] = true;
        ++nomer_voprosa;
        otvet->setFocus();
    } else if (pravilno[nomer_voprosa]) {
        otvet->setFocus();
        return;
    } else {
        ++nomer_voprosa;
    }
    if (nomer_voprosa == kFullTest + 1) {
        finish();
        return;
    }
    if (vivod_voprosa()) otvet->setFocus();
}

void TForm1::otvetkeypress() {
    Otvetgotov->click();
}

void TForm1::CancelClick() {
    close();
}

int TForm1::resultat() const {
    return static_cast<int>(std::count(pravilno.begin() + 1, pravilno.end(), true));
}

void TForm1::finish() {
    if (Form3) Form3->hide();
    const int n = resultat();
    // The positions answered; with a short bank the test ends before the tenth.
    const int asked = nomer_voprosa - 1;
    const int wrong = static_cast<int>(std::count(pravilno.begin() + 1, pravilno.begin() + 1 + asked, false));
    dialogs_.message(QStringLiteral("Confirm"), QString::fromStdString(resultText(n, wrong, K)),
                     forms::MsgIcon::Question);
    zapis_v_data_base();
    close();
}

void TForm1::zapis_v_data_base() {
    std::error_code ec;
    if (!std::filesystem::exists(kDatabaseFile, ec)) return;
    errno = 0;
    std::FILE* f = std::fopen(kDatabaseFile, "ab");
    if (!f) {
        forms::showFileError(dialogs_, lab::fileErrorFromErrno(errno));
        return;
    }
    std::fclose(f);
}

void TForm1::showInstructions() {
    setQuestionFieldsVisible(false);
    Memo1->show();
    nachalo->show();
    menuAnswer->setEnabled(false);
    if (Form3) Form3->hide();
}

} // namespace quizrun
