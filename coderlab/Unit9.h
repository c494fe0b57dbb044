#pragma once
// The value entry of the coding practice: the student types the value that the practice codes.
#include "forms/form.h"

namespace forms { class LinkLabel; }

namespace coderlab {

class CoderLab;

class TForm9 : public forms::Form {
    Q_OBJECT
public:
    explicit TForm9(CoderLab& app);

    forms::LinkLabel* RzURLLabel3;

    void RzURLLabel3Click();

private:
    CoderLab& app_;
};

} // namespace coderlab
