#pragma once
// The demonstrations of parts 3 and 4: a stream written into a store with one period and read out
// with another, period by period, automatically or one key at a time, then the texts that name the
// time shifts. Each ends with its key wait and clears the work area for what follows.
namespace muxlab {

// `part` 3: writes every 50 pixels, reads every 40, so three read periods find no new symbol; the
// end is left by Enter or Esc. `part` 4: writes every 40, reads every 50, so three read periods
// find an extra symbol; the end is left by Enter only.
void ShiftDemo(int part);

} // namespace muxlab
