#pragma once
// Stand-ins for helpers that the interleaving parts are adding to the shell and the part header;
// removed when those arrive.
#include <string_view>

namespace muxlab {

void ReadCode();
void Tone(unsigned hz, unsigned ms);
void DoubleFrame();
void LabelBar(int left, int bottom, std::string_view label, int colour, int labelX);
void NumberBox(std::string_view numeral, int x, int y, bool filled);

} // namespace muxlab
