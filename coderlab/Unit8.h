#pragma once
// The final test.
#include "forms/form.h"

namespace forms {
class LinkLabel;
}

namespace coderlab {

class CoderLab;

class TForm8 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm8(CoderLab& app);

  private:
    CoderLab& app_;
};

} // namespace coderlab
