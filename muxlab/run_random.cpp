/*
 * Holds a generator and reseeds it from the clock: 23:59:59.99 gives a low half of 5947 and a high
 * half of 15203.
 */
#include "muxlab/run_random.h"

#include <cstdint>

#include "dos/dos.h"

namespace muxlab {

lab::RunTimeRandom RunRandom;

void Randomize() {
    std::uint16_t hour = 0, minute = 0, second = 0, sec100 = 0;
    dos::GetTime(hour, minute, second, sec100);
    const std::uint32_t low = (hour << 8) + minute, high = (second << 8) + sec100;
    RunRandom.setSeed((high << 16) | (low & 0xFFFF));
}

} // namespace muxlab
