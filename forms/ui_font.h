#pragma once
// The stand-in for the Windows interface fonts: one packaged font with Cyrillic at given pixel sizes.
#include <QFont>

namespace forms {

// "MS Sans Serif" and "Verdana" both map to this family.
QFont uiFont(int pixelSize, bool bold = false);
// Installs the application-wide style and the default 11-pixel font; call once after QApplication.
void initApplicationLook();

} // namespace forms
