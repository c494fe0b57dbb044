#include "coderlab/program.h"

#include "coderlab/Unit1.h"
#include "coderlab/Unit2.h"
#include "coderlab/Unit3.h"
#include "coderlab/Unit4.h"
#include "coderlab/Unit5.h"
#include "coderlab/Unit6.h"
#include "coderlab/Unit7.h"
#include "coderlab/Unit8.h"
#include "coderlab/Unit9.h"

#include "forms/ui_font.h"

#include <QApplication>

namespace coderlab {

struct CoderLab::Windows {
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm2> f2;
    std::unique_ptr<TForm3> f3;
    std::unique_ptr<TForm4> f4;
    std::unique_ptr<TForm5> f5;
    std::unique_ptr<TForm8> f8;
    std::unique_ptr<TForm6> f6;
    std::unique_ptr<TForm7> f7;
    std::unique_ptr<TForm9> f9;
};

CoderLab::CoderLab(forms::Dialogs& d, lab::RandomGenerator& r)
    : dialogs(d), random(r), onTerminate([] { QCoreApplication::exit(0); }),
      windows_(std::make_unique<Windows>()) {
    auto& w = *windows_;
    w.f1 = std::make_unique<TForm1>(*this);
    Form1 = w.f1.get();
    w.f2 = std::make_unique<TForm2>(*this);
    Form2 = w.f2.get();
    w.f3 = std::make_unique<TForm3>(*this);
    Form3 = w.f3.get();
    w.f4 = std::make_unique<TForm4>(*this);
    Form4 = w.f4.get();
    w.f5 = std::make_unique<TForm5>(*this);
    Form5 = w.f5.get();
    w.f8 = std::make_unique<TForm8>(*this);
    Form8 = w.f8.get();
    w.f6 = std::make_unique<TForm6>(*this);
    Form6 = w.f6.get();
    w.f7 = std::make_unique<TForm7>(*this);
    Form7 = w.f7.get();
    w.f9 = std::make_unique<TForm9>(*this);
    Form9 = w.f9.get();

    // Closing the main window ends the program; closing any other closes the main window first.
    Form1->onClose = [this] { Terminate(); };
    for (forms::Form* f :
         std::initializer_list<forms::Form*>{Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9})
        f->onClose = [this] {
            Form1->close();
            Terminate();
        };
}

CoderLab::~CoderLab() = default;

void CoderLab::Run() {
    Form1->showActivated();
}

void CoderLab::Terminate() {
    if (onTerminate) onTerminate();
}

int RunProgram(int argc, char** argv, const std::function<void(CoderLab&)>& started) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("coderlab"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // the windows' close handlers end the program
    forms::initApplicationLook();

    forms::QtDialogs dialogs;
    lab::RandomGenerator random;
    CoderLab lab(dialogs, random);
    lab.Run();
    if (started) started(lab);
    return QApplication::exec();
}

} // namespace coderlab
