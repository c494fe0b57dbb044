/*
 * Waits for keys, sounds tones and paints header elements through the dos library. ReadCode hands
 * its result over in LastKey, and the drawing functions leave their colours and styles in effect.
 */
#include "muxlab/pending_shared.h"

#include "dos/dos.h"
#include "muxlab/shell.h"

namespace muxlab {

void ReadCode() {
    while (!dos::KeyPressed()) {
    }
    LastKey = dos::ReadKey();
}

void Tone(unsigned hz, unsigned ms) {
    dos::Sound(hz);
    dos::Delay(ms);
    // Without this call the tone would go on sounding after the delay.
    dos::NoSound();
}

void DoubleFrame() {
    dos::SetColor(White);
    dos::Rectangle(0, 0, 639, 479);
    dos::Rectangle(1, 1, 638, 478);
}

void LabelBar(int left, int bottom, std::string_view label, int colour, int labelX) {
    dos::SetFillStyle(dos::SolidFill, Magenta);
    dos::Bar(left, 15, 630, bottom);
    dos::SetColor(colour);
    dos::OutTextXY(labelX, 15, label);
}

void NumberBox(std::string_view numeral, int x, int y, bool) {
    dos::SetFillStyle(dos::SolidFill, Red);
    dos::Bar(20, 5, 80, 90);
    dos::SetColor(LightRed);
    dos::Rectangle(20, 5, 80, 90);
    dos::SetColor(Yellow);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 8);
    dos::OutTextXY(x, y, numeral);
}

} // namespace muxlab
