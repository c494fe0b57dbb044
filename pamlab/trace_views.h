#pragma once
// The oscilloscope views with their key loops. Each returns when its loop ends, with the key that
// ended it in ControlKey; what follows that key is the connection code's to decide.

namespace pamlab {

// The sampling pulses on a fresh screen (code 57).
void SamplingPulseView();
// The speech trace, moved by Up and Down until Enter (code 16).
void SpeechView();
// The filtered trace, moved by Up and Down (code 27).
void FilteredView();
// The filtered trace moved over the speech trace at FixedShift (codes 1627, 2716).
void FilterComparisonView();
// The PAM samples, the filtered trace moved over them (codes 2736, 3627, 36).
void SampleView();
// The filtered trace, redrawn over the scope, and the alias samples of the present Fd: the receiver
// view's start and its redraw after a new Fd.
void StartReceiverView();
// The receiver trace with the filtered trace moved over it (codes 2746, 4627).
void ReceiverView();

} // namespace pamlab
