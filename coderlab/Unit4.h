#pragma once
// The entry test.
#include "forms/form.h"
#include "forms/layout.h"

#include <span>

namespace forms {
class LinkLabel;
}

namespace coderlab {

class TForm4 : public forms::Form {
    Q_OBJECT
  public:
    TForm4();
    static std::span<const forms::Control> layout();

    forms::LinkLabel* RzURLLabel3;

    void RzURLLabel3Click();
};

} // namespace coderlab
