#pragma once
// The final test.
#include "forms/form.h"
#include "forms/layout.h"

#include <QString>

#include <array>
#include <functional>
#include <span>

namespace coderlab {

class TForm8 : public forms::Form {
    Q_OBJECT
  public:
    TForm8();
    static std::span<const forms::Control> layout();

    // The registered students' names as they stand at the moment of reading (the second may be
    // empty); the program block hands it over.
    std::function<std::array<QString, 2>()> RegisteredNames;
};

} // namespace coderlab
