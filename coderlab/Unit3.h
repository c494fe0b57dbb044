#pragma once
// Theory text with three pictures.
#include "forms/form.h"

namespace forms {
class LinkLabel;
}

namespace coderlab {

class CoderLab;

class TForm3 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm3(CoderLab& app);

    forms::LinkLabel* RzURLLabel1;
    void RzURLLabel1Click();

  private:
    CoderLab& app_;
};

} // namespace coderlab
