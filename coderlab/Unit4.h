#pragma once
// The entry test.
#include "forms/form.h"

namespace forms {
class LinkLabel;
}

namespace coderlab {

class CoderLab;

class TForm4 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm4(CoderLab& app);

    forms::LinkLabel* RzURLLabel3;
    void RzURLLabel3Click();

  private:
    CoderLab& app_;
};

} // namespace coderlab
