#pragma once
// The title window, the program's main window.
#include "forms/form.h"
#include "forms/layout.h"

class QLabel;
namespace forms {
class LinkLabel;
}

namespace coderlab {

class TForm1 : public forms::Form {
    Q_OBJECT
  public:
    TForm1();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    forms::LinkLabel* RzURLLabel1;

    void RzURLLabel1Click();
};

} // namespace coderlab
