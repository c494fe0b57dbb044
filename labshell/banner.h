#pragma once
// The banner of the about window: a sampled signal, its code words and the channel frame they
// fill, drawn by the program itself.
#include <QPixmap>

namespace labshell {

QPixmap paintBanner(QSize size);

} // namespace labshell
