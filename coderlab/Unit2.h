#pragma once
// The order of work.
#include "forms/form.h"

class QLabel;
namespace forms {
class LinkLabel;
}

namespace coderlab {

class CoderLab;

class TForm2 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm2(CoderLab& app);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label7;
    forms::LinkLabel* RzURLLabel1;

    void RzURLLabel1Click();

  private:
    CoderLab& app_;
};

} // namespace coderlab
