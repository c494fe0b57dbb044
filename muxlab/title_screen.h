#pragma once
// The title screen: drawn while faded out, then a colour sweep over the student's and the
// teacher's lines until a key is pressed; the first code of that key is read into LastKey.
namespace muxlab {

void TitleScreen();

// The rectangle the sweep recolours, and the colours it takes in turn.
inline constexpr int kSweepLeft = 160, kSweepTop = 310, kSweepRight = 626, kSweepBottom = 378;
inline constexpr int kSweepFirstColour = 2, kSweepLastColour = 15;

} // namespace muxlab
