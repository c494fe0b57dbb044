/*
 * Packs the clock's four fields into one 32-bit seed for Random: 10:30:15.50 gives 0x0F320A1E.
 */
#include "muxlab/randomize.h"

#include <cstdint>

#include "dos/dos.h"
#include "muxlab/shell.h"

namespace muxlab {

void Randomize() {
    std::uint16_t hour = 0, minute = 0, second = 0, sec100 = 0;
    dos::GetTime(hour, minute, second, sec100);
    const std::uint32_t low = (hour << 8) + minute, high = (second << 8) + sec100;
    Random.setSeed((high << 16) | (low & 0xFFFF));
}

} // namespace muxlab
