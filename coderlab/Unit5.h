#pragma once
// The coder demonstration.
#include "forms/form.h"
#include "forms/layout.h"

#include <span>

namespace forms {
class LinkLabel;
}

namespace coderlab {

class TForm5 : public forms::Form {
    Q_OBJECT
  public:
    TForm5();
    static std::span<const forms::Control> layout();

    forms::LinkLabel* RzURLLabel1;

    void RzURLLabel1Click();
};

} // namespace coderlab
