/*
 * Builds the nine windows, connects them and runs the Qt event loop until a window is closed.
 * RunProgram creates the application first, then the dialogs and the random generator, then
 * CoderLab, which only borrows those two. The CoderLab constructor does all the wiring while the
 * windows are hidden, so Run has only to show Form1.
 */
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
#include <QLineEdit>

namespace coderlab {

// Owns the windows, while the public Form1 to Form9 pointers of CoderLab merely point into it.
// Members are destroyed in reverse order, so f1 goes last.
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
    Form1 = (w.f1 = std::make_unique<TForm1>()).get();
    Form2 = (w.f2 = std::make_unique<TForm2>()).get();
    Form3 = (w.f3 = std::make_unique<TForm3>()).get();
    Form4 = (w.f4 = std::make_unique<TForm4>(dialogs, random)).get();
    Form5 = (w.f5 = std::make_unique<TForm5>(random)).get();
    Form8 = (w.f8 = std::make_unique<TForm8>(dialogs, random)).get();
    Form6 = (w.f6 = std::make_unique<TForm6>(dialogs)).get();
    Form7 = (w.f7 = std::make_unique<TForm7>()).get();
    Form9 = (w.f9 = std::make_unique<TForm9>(dialogs)).get();

    // The path: which link of which window shows which window. Every link hides its window and
    // shows the next by the one show rule (forms::Form::goOn).
    struct Link {
        forms::Form* from;
        const char* control;
        forms::Form* to;
    };
    const Link links[] = {
        {Form1, "RzURLLabel1", Form7}, {Form7, "Button1", Form2},     {Form2, "RzURLLabel1", Form3},
        {Form3, "RzURLLabel1", Form4}, {Form4, "RzURLLabel3", Form5}, {Form5, "RzURLLabel1", Form9},
        {Form9, "RzURLLabel3", Form6}, {Form6, "RzURLLabel1", Form8}, {Form6, "RzURLLabel2", Form9},
    };
    // The handler copies the two pointers because the links array is gone once the constructor
    // returns.
    for (const Link& l : links)
        l.from->setLink(QString::fromLatin1(l.control), [from = l.from, to = l.to] { from->goOn(to); });

    // The data that crosses windows, read when the reading window needs it.
    Form6->ValueText = [this] { return Form9->Edit1->text(); };
    // Both names are read when the source is called, so a later edit in Form7 is still seen.
    Form8->RegisteredNames = [this] {
        return std::array<QString, 2>{Form7->Edit1->text(), Form7->Edit2->text()};
    };

    // Closing the main window ends the program; closing any other closes the main window first.
    Form1->onClose = [this] { Terminate(); };
    // Form1 is usually hidden by then, so Terminate is also called directly and does not depend on
    // what that close does.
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

    // Locals are destroyed in reverse order: lab goes before the generator and dialogs it refers
    // to, and all of them before app.
    forms::QtDialogs dialogs;
    lab::RandomGenerator random;
    CoderLab lab(dialogs, random);
    lab.Run();
    // This runs before exec, so events posted during start-up may still be waiting.
    if (started) started(lab);
    return QApplication::exec();
}

} // namespace coderlab
