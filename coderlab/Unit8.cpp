#include "coderlab/Unit8.h"

namespace coderlab {

std::span<const forms::Control> TForm8::layout() {
    return {};
}

TForm8::TForm8() {
    setObjectName("Form8");
    setFixedFrame(QStringLiteral("Итоговый тест"), 578, 359);
    forms::buildControls(this, layout());
}

} // namespace coderlab
