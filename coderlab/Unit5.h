#pragma once
// The coder demonstration.
#include "forms/form.h"

namespace forms {
class LinkLabel;
}

namespace coderlab {

class CoderLab;

class TForm5 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm5(CoderLab& app);

    forms::LinkLabel* RzURLLabel1;
    void RzURLLabel1Click();

  private:
    CoderLab& app_;
};

} // namespace coderlab
