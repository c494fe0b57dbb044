#pragma once
// The title window, the program's main window.
#include "forms/form.h"

class QLabel;
namespace forms {
class LinkLabel;
}

namespace coderlab {

class CoderLab;

class TForm1 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm1(CoderLab& app);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    forms::LinkLabel* RzURLLabel1;

    void RzURLLabel1Click();

  private:
    CoderLab& app_;
};

} // namespace coderlab
