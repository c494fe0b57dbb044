/*
 * Packs one clock reading into the whole seed, so equal times replay equal sequences.
 */
#include "dos/run_random.h"

#include "dos/dos.h"

namespace dos {

void RunTimeRandom::Randomize() {
    std::uint16_t hour = 0, minute = 0, second = 0, sec100 = 0;
    GetTime(hour, minute, second, sec100);
    const std::uint32_t low = (hour << 8) + minute, high = (second << 8) + sec100;
    // At 13:45:30.25 the seed is 0x1E190D2D.
    seed_ = (high << 16) | (low & 0xFFFF);
}

} // namespace dos
