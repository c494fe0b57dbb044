#include "coderlab/Unit8.h"

#include "coderlab/program.h"
#include "forms/link_label.h"

namespace coderlab {

TForm8::TForm8(CoderLab& app) : app_(app) {
    setObjectName("Form8");
    setFixedFrame(QStringLiteral("Итоговый тест"), 578, 359);
}

} // namespace coderlab
