#pragma once
// The value entry of the coding practice: the student types the value Uаим that the practice codes.
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/layout.h"

class QLabel;
class QLineEdit;
namespace forms {
class LinkLabel;
}

namespace coderlab {

class TForm9 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm9(forms::Dialogs& dialogs);

    QLabel *Label1, *Label2;
    QLineEdit* Edit1;
    forms::LinkLabel* RzURLLabel3;

    // Goes on to the practice when Edit1 holds a whole number other than 0; otherwise reports why
    // not and leaves the text and the focus as they are.
    void RzURLLabel3Click();

  private:
    forms::Dialogs& dialogs_;
};

} // namespace coderlab
