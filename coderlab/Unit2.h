/*
 * Declares the window that lists the steps of the work, with pointers to its labels and its link.
 */
#pragma once
// The order of work.
#include "forms/form.h"
#include "forms/layout.h"

class QLabel;
namespace forms {
class LinkLabel;
}

namespace coderlab {

class TForm2 : public forms::Form {
    Q_OBJECT
  public:
    TForm2();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label7;
    forms::LinkLabel* RzURLLabel1;

    void RzURLLabel1Click();
};

} // namespace coderlab
