#pragma once
// The value entry of the coding practice: the student types the value Uаим that the practice codes.
#include "forms/form.h"

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
namespace forms {
class LinkLabel;
}

namespace coderlab {

class CoderLab;

// A whole number as the value entry takes it: leading blanks, at most one sign, one or more decimal
// digits and nothing after them, within the signed 32-bit range; anything else gives nothing.
std::optional<std::int32_t> ReadWholeNumber(const QString& text);

class TForm9 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm9(CoderLab& app);

    QLabel *Label1, *Label2;
    QLineEdit* Edit1;
    forms::LinkLabel* RzURLLabel3;

    // Goes on to the practice when Edit1 holds a whole number other than 0; otherwise reports why
    // not and leaves the text and the focus as they are.
    void RzURLLabel3Click();

  private:
    CoderLab& app_;
};

} // namespace coderlab
