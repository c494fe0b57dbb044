#pragma once
// Theory text with three pictures.
#include "forms/form.h"
#include "forms/layout.h"

#include <span>

namespace forms {
class LinkLabel;
}

namespace coderlab {

class TForm3 : public forms::Form {
    Q_OBJECT
  public:
    TForm3();
    static std::span<const forms::Control> layout();

    forms::LinkLabel* RzURLLabel1;

    void RzURLLabel1Click();
};

} // namespace coderlab
