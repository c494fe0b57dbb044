/*
 * Builds the quiz window and runs the test inside it. A start reads the bank and draws a first
 * question; each accepted press of the answer button marks the current position and draws the
 * next, until ten positions are done or no question is left, when the result box appears and the
 * window closes. The handlers share nomer_voprosa, the 1-based position that indexes both zadannye
 * (the question drawn there) and pravilno (whether it was answered right). Menu items and buttons
 * lead to the same handlers.
 */
#include "quizrun/MainForm.h"

#include "common/launch_counter.h"
#include "common/regular_file.h"
#include "forms/file_errors.h"
#include "forms/layout.h"
#include "forms/ui_font.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace quizrun {
namespace {

// Size of the area below the menu bar; the menu's own height is added when the window's frame is
// set.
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

using forms::Kind, forms::kPlatform, forms::kBlack, forms::Shown, forms::Hidden, forms::Enabled, forms::NoTab;

// The client area below the menu bar.
// clang-format off
constexpr forms::Control kLayout[] = {
    // name          kind               parent left top  w    h    text                 font        colour     visible enabled tab
    {"Bevel1",      Kind::Bevel,       "",      4,   8, 437, 145, "",                  {},         kPlatform, Shown,  Enabled, NoTab},
    {"Memo1",       Kind::Memo,        "",     13,  28, 417, 105, "",                  {},         0xFFFBF0,  Shown,  Enabled, 4},
    {"Labelvopros", Kind::Label,       "",      8,  15,   0,   0, "Вопрос",            {11, true}, kBlack,    Hidden, Enabled, NoTab},
    {"vopros",      Kind::Label,       "",      8,  40,   0,   0, "",                  {11, true}, kBlack,    Hidden, Enabled, NoTab},
    {"Labelotvet",  Kind::Label,       "",     16, 158,   0,   0, "Введите ответ",     {},         kBlack,    Hidden, Enabled, NoTab},
    {"otvet",       Kind::Edit,        "",     16, 182,  73,  21, "",                  {},         kPlatform, Hidden, Enabled, 2},
    {"Otvetgotov",  Kind::Button,      "",     96, 180, 105,  26, "При&нять ответ",    {},         kPlatform, Hidden, Enabled, 3},
    {"nachalo",     Kind::Button,      "",    280, 180,  75,  26, "Н&ачать тест",      {},         kPlatform, Shown,  Enabled, 0},
    {"Cancel",      Kind::Button,      "",    361, 180,  75,  26, "В&ыход",            {},         kPlatform, Shown,  Enabled, 1},
};
// clang-format on

} // namespace

// `dialogs` is kept by reference, so it must outlive the form.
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
    // Stays disabled until nachaloClick has a question on screen, because OtvetgotovClick indexes
    // the bank with the current question's number.
    menuAnswer->setEnabled(false);
    // The menu's height depends on font and style, so it is asked for rather than fixed: a
    // 20-pixel menu gives a window 214 + 20 = 234 high, with the client area starting at y 20.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientWidth, menuHeight);
    setFixedFrame(QStringLiteral("Тест"), kClientWidth, kClientHeight + menuHeight);
    setWindowFlags(windowFlags() | Qt::Tool);

    // The client area below the menu bar; positions are given within it.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(0, menuHeight, kClientWidth, kClientHeight);
    // Controls are fetched by name, so the strings below must match the names in kLayout.
    const forms::Controls c = forms::buildControls(client, kLayout);
    Bevel1 = c.get<QFrame>("Bevel1");
    Memo1 = c.get<QPlainTextEdit>("Memo1");
    Memo1->setPlainText(kInstructions);
    Memo1->setTabChangesFocus(true); // Tab and Shift+Tab go on along the tab order
    Labelvopros = c.get<QLabel>("Labelvopros");
    vopros = c.get<QLabel>("vopros");
    vopros->setWordWrap(false);
    Labelotvet = c.get<QLabel>("Labelotvet");
    otvet = c.get<QLineEdit>("otvet");
    Otvetgotov = c.get<QPushButton>("Otvetgotov");
    nachalo = c.get<QPushButton>("nachalo");
    Cancel = c.get<QPushButton>("Cancel");

    setQuestionFieldsVisible(false);

    connect(nachalo, &QPushButton::clicked, this, &TForm1::nachaloClick);
    connect(Cancel, &QPushButton::clicked, this, &TForm1::CancelClick);
    connect(Otvetgotov, &QPushButton::clicked, this, &TForm1::OtvetgotovClick);
    connect(otvet, &QLineEdit::returnPressed, this, &TForm1::otvetkeypress);
    // CancelClick and finish only call close(); exit code 0 comes from this hook.
    onClose = [this] { endProgram_(0); };
}

void TForm1::nachaloClick() {
    Memo1->hide();
    if (!chtenie_voprosov()) return;
    // True for a bank without questions, and for an unreadable one on the first start, since the
    // count is then still 0. The window goes back to its opening state.
    if (kol_voprosov == 0) {
        showInstructions();
        return;
    }
    nomer_voprosa = 1;
    // False means finish has already run, so the test's controls and the side window must not be
    // brought up.
    if (!vivod_voprosa()) return;
    otvet->setFocus();
    menuAnswer->setEnabled(true);
    nachalo->hide();
    if (Form3) Form3->show();
}

// A true result doesn't promise questions: the caller still has to check kol_voprosov.
bool TForm1::chtenie_voprosov() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Bank bank = readBank(kBankFile);
    // Restored before any message box, so that none is shown under the wait cursor; each override
    // needs its own restore.
    QApplication::restoreOverrideCursor();
    switch (bank.status) {
    case BankStatus::Missing:
        dialogs_.message(this, QCoreApplication::applicationName(),
                         QStringLiteral("Не найден файл с вопросами"), forms::MsgIcon::None);
        endProgram_(0);
        return false;
    case BankStatus::Unreadable:
        dialogs_.message(this, QStringLiteral("Error"), QStringLiteral("Неверен формат Базы Данных"),
                         forms::MsgIcon::Error);
        // voprosy and kol_voprosov keep their earlier values here.
        return true;
    case BankStatus::Read:
        break;
    }
    voprosy = std::move(bank.voprosy);
    kol_voprosov = static_cast<int>(voprosy.size());
    // Only a warning: a bank of 7 still gives a test, of 7 questions.
    if (kol_voprosov < kFullTest)
        dialogs_.message(
            this, QStringLiteral("Error"),
            QStringLiteral("Количество вопросов в тесте превышает количество вопросов в базе данных "
                           "пожалуйста обновите Базу Данных"),
            forms::MsgIcon::Error);
    return true;
}

bool TForm1::vivod_voprosa() {
    vopros->clear();
    // Question numbers are 1-based, which frees 0 to mean that none is left; number 1 is
    // voprosy[0].
    const int r = drawQuestion(random_, kol_voprosov, zadannye, nomer_voprosa);
    if (r == 0) {
        finish();
        return false;
    }
    Labelvopros->setText(QStringLiteral("Вопрос №%1").arg(nomer_voprosa));
    // No layout manager sizes these labels, so each must be refitted after its text changes.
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
    // Checked before the answer is judged: on a failed read nothing is marked and the same
    // question stays. The value read is kept in K for the result text.
    if (counter.error != lab::FileError::None) {
        forms::showFileError(dialogs_, this, counter.error);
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
    // Moving on from position 10 gives 11, which ends the test before another draw.
    if (nomer_voprosa == kFullTest + 1) {
        finish();
        return;
    }
    if (vivod_voprosa()) otvet->setFocus();
}

void TForm1::otvetkeypress() {
    // Goes through the button, so Enter follows the same path as a press and does nothing while
    // the button is disabled.
    Otvetgotov->click();
}

void TForm1::CancelClick() {
    close();
}

// Counting starts at slot 1 because positions are 1-based and slot 0 is unused.
int TForm1::resultat() const {
    return static_cast<int>(std::count(pravilno.begin() + 1, pravilno.end(), true));
}

void TForm1::finish() {
    if (Form3) Form3->hide();
    const int n = resultat();
    // The positions answered; with a short bank the test ends before the tenth.
    const int asked = nomer_voprosa - 1;
    // Only the positions asked are counted, as later slots are false too. If 7 questions ran out
    // at position 8, asked is 7, and 5 right answers leave 2 wrong rather than 5.
    const int wrong = static_cast<int>(std::count(pravilno.begin() + 1, pravilno.begin() + 1 + asked, false));
    dialogs_.message(this, QStringLiteral("Confirm"), QString::fromStdString(resultText(n, wrong, K)),
                     forms::MsgIcon::Question);
    zapis_v_data_base();
    close();
}

void TForm1::zapis_v_data_base() {
    std::error_code ec;
    if (!std::filesystem::exists(kDatabaseFile, ec)) return;
    const lab::OpenedFile opened = lab::openRegularFile(kDatabaseFile, "ab");
    if (!opened.file) forms::showFileError(dialogs_, this, opened.error);
}

// Undoes what nachaloClick changes on screen, so that the test can be started again.
void TForm1::showInstructions() {
    setQuestionFieldsVisible(false);
    Memo1->show();
    nachalo->show();
    menuAnswer->setEnabled(false);
    if (Form3) Form3->hide();
}

} // namespace quizrun
