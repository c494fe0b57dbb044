#pragma once
// TForm4, the literature list: six references, shown as a modal window and closed by its close box.
#include "forms/form.h"
#include "forms/layout.h"

#include <span>

namespace labshell {

class TForm4 : public forms::Form {
    Q_OBJECT
  public:
    TForm4();
    static std::span<const forms::Control> layout();
};

} // namespace labshell
