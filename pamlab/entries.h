#pragma once
// The two numbers the student types: a connection code in the code box and the sampling frequency
// in its cell of the generator box. Each is echoed in opaque text cells on a blanked place, holds
// no more characters than its place has room for, and is read again there, without a message,
// until it is a number the bench takes. A number may be followed by a blank and anything else on
// its line, which is dropped.
#include <cstdint>

namespace pamlab {

inline constexpr int kCodeLength = 6; // cells x 88..135 of the code box
inline constexpr int kRateLength = 7; // cells x 256..311 of the generator box

// A whole number within -32768..32767, typed in green at text cell column 12, row 17.
std::int16_t ReadCodeEntry();
// Fd within the model's range, typed in light cyan at text cell column 33, row 12, into
// Model.SampleRate; the cells are blanked black (x 245..313, y 166..198) before each try.
void ReadRateEntry();

} // namespace pamlab
