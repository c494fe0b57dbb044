#pragma once
// The coding practice.
#include "forms/form.h"

namespace forms { class LinkLabel; }

namespace coderlab {

class CoderLab;

class TForm6 : public forms::Form {
    Q_OBJECT
public:
    explicit TForm6(CoderLab& app);

    forms::LinkLabel *RzURLLabel1, *RzURLLabel2;

    // Runs when the value entry's link has made this the active window.
    void FormActivate();
    void RzURLLabel1Click();
    void RzURLLabel2Click();

private:
    void Reset();

    CoderLab& app_;
};

} // namespace coderlab
