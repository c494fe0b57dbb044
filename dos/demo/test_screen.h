#pragma once
// The demonstration screen of the DOS stand-in, drawn with every primitive and both fonts.
namespace dosdemo {
void DrawTestScreen();
}
