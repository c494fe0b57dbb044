/*
 * Emulates VGA registers on top of a screen that stores one colour number per pixel. Port writes
 * fill the DAC three bytes at a time or set the graphics and sequencer registers, which then steer
 * how video memory is read and written. Each video byte stands for eight pixels, split into four
 * bit planes on a read and merged back on a write. A read also loads the latches that the next
 * write draws on, so a program that keeps or copies old pixels must read first. Colour changes
 * leave the pixels alone and raise a version number.
 */
#include "dos/vga.h"

namespace dos {
namespace {

// The 64 colours of the 16-colour modes: bits 0..2 add two thirds of blue, green, red, bits 3..5
// one third of each (the secondary rgb bits).
Rgb6 egaColour(int n) {
    // For n = 20 (binary 010100), red gets 42 from bit 2, green 21 from bit 4 and blue nothing:
    // {42, 21, 0}, brown.
    auto level = [n](int primary, int secondary) {
        return static_cast<std::uint8_t>(((n >> primary) & 1) * 42 + ((n >> secondary) & 1) * 21);
    };
    return {level(2, 5), level(1, 4), level(0, 3)};
}

// Colour 6 selects entry 20, brown, because entry 6 would be {42, 42, 0}, a dark yellow.
constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                          56, 57, 58, 59, 60, 61, 62, 63};

// Graphics controller registers: 3 data rotate / function select, 4 read map, 5 mode, 8 bit mask.
constexpr int kRotate = 3, kReadMap = 4, kMode = 5, kBitMask = 8, kSetReset = 0, kEnableSetReset = 1;
constexpr int kMapMask = 2;

} // namespace

Vga::Vga(Surface& screen) : screen_(screen), palette_(kDefaultPalette) {
    // The DAC as the BIOS loads it for the 16-colour mode: the 64 colours, repeated over all 256 entries.
    for (int i = 0; i < 256; ++i)
        dac_[i] = egaColour(i & 63);
    // Full masks let a write reach all eight pixels and all four planes; a zero map mask would
    // leave every pixel unchanged.
    gc_[kBitMask] = 0xFF;
    seq_[kMapMask] = 0x0F;
}

void Vga::setPaletteRegister(int i, std::uint8_t dacIndex) {
    palette_[i & 15] = dacIndex;
    // Rises even when the same value is set again, so a new version does not prove that a colour
    // changed.
    ++version_;
}

void Vga::setBorder(std::uint8_t dacIndex) {
    border_ = dacIndex;
    ++version_;
}

std::array<std::uint8_t, 17> Vga::readPaletteRegisters() const {
    std::array<std::uint8_t, 17> out{};
    for (int i = 0; i < 16; ++i)
        out[i] = palette_[i];
    out[16] = border_;
    return out;
}

void Vga::setDac(int i, Rgb6 c) {
    // Components keep their low six bits, so 64 becomes 0 rather than 63, and the index wraps at
    // 256.
    dac_[i & 255] = {static_cast<std::uint8_t>(c.r & 63), static_cast<std::uint8_t>(c.g & 63),
                     static_cast<std::uint8_t>(c.b & 63)};
    ++version_;
}

void Vga::out(std::uint16_t port, std::uint8_t value) {
    switch (port) {
    case kDacReadIndex:
        dacReadIndex_ = value;
        // Starts again at red, so a triple left half read cannot shift the next one.
        dacReadPhase_ = 0;
        break;
    case kDacWriteIndex:
        dacWriteIndex_ = value;
        dacWritePhase_ = 0;
        break;
    case kDacData: {
        const auto v = static_cast<std::uint8_t>(value & 63);
        if (dacWritePhase_ == 0)
            dacPending_.r = v;
        else if (dacWritePhase_ == 1)
            dacPending_.g = v;
        else
            dacPending_.b = v;
        // The entry changes only once blue has arrived; until then the parts wait in dacPending_.
        // The observer runs after the entry is stored, and the index moves on, from 255 back to 0.
        if (++dacWritePhase_ == 3) {
            setDac(dacWriteIndex_, dacPending_);
            if (dacObserver_) dacObserver_(dacWriteIndex_, dacPending_);
            dacWriteIndex_ = (dacWriteIndex_ + 1) & 255;
            dacWritePhase_ = 0;
        }
        break;
    }
    case kGraphicsIndex:
        gcIndex_ = value & 15;
        break;
    case kGraphicsData:
        gc_[gcIndex_] = value;
        break;
    case kSequencerIndex:
        seqIndex_ = value & 7;
        break;
    case kSequencerData:
        seq_[seqIndex_] = value;
        break;
    default:
        break; // other ports are not wired to anything
    }
}

std::uint8_t Vga::in(std::uint16_t port) {
    switch (port) {
    case kDacData: {
        const Rgb6 c = dac_[dacReadIndex_];
        const std::uint8_t v = dacReadPhase_ == 0 ? c.r : dacReadPhase_ == 1 ? c.g : c.b;
        if (++dacReadPhase_ == 3) {
            dacReadIndex_ = (dacReadIndex_ + 1) & 255;
            dacReadPhase_ = 0;
        }
        return v;
    }
    case kDacReadIndex:
        return static_cast<std::uint8_t>(dacReadIndex_);
    case kDacWriteIndex:
        return static_cast<std::uint8_t>(dacWriteIndex_);
    case kGraphicsIndex:
        return gcIndex_;
    case kGraphicsData:
        return gc_[gcIndex_];
    case kSequencerIndex:
        return seqIndex_;
    case kSequencerData:
        return seq_[seqIndex_];
    default:
        return 0xFF;
    }
}

bool Vga::planarDefaults() const {
    // The read map is left out because it affects only what the CPU reads, and the set/reset value
    // because it counts only when enabled.
    return (gc_[kMode] & 3) == 0 && gc_[kRotate] == 0 && gc_[kBitMask] == 0xFF && gc_[kEnableSetReset] == 0 &&
           (seq_[kMapMask] & 15) == 15;
}

std::uint8_t Vga::readVideo(std::uint32_t offset) {
    if (offset >= static_cast<std::uint32_t>(kPlaneBytes)) {
        // Clears the latches too, so a latch copy from beyond the screen writes zeros instead of
        // the byte read before.
        latches_ = {};
        return 0;
    }
    const std::uint8_t* px = screen_.data() + offset * 8;
    std::array<std::uint8_t, 4> planes{};
    for (int b = 0; b < 8; ++b) {
        const std::uint8_t c = px[b];
        // The leftmost pixel is the highest bit: colour 5 there sets 0x80 in planes 0 and 2.
        const auto bit = static_cast<std::uint8_t>(0x80 >> b);
        for (int p = 0; p < 4; ++p)
            if (c & (1 << p)) planes[p] |= bit;
    }
    latches_ = planes;
    // All four planes are latched, though the CPU sees only the one the read map selects.
    return latches_[gc_[kReadMap] & 3];
}

void Vga::writeVideo(std::uint32_t offset, std::uint8_t value) {
    if (offset >= static_cast<std::uint32_t>(kPlaneBytes)) return;
    const std::uint8_t mapMask = seq_[kMapMask] & 15;
    std::array<std::uint8_t, 4> planes = latches_;
    switch (gc_[kMode] & 3) {
    case 0: {
        const int rot = gc_[kRotate] & 7;
        // Rotates right: 0x01 by 1 gives 0x80. With no rotation the left shift by 8 falls outside
        // the byte, leaving the value as it is.
        const auto data = static_cast<std::uint8_t>((value >> rot) | (value << (8 - rot)));
        const int function = (gc_[kRotate] >> 3) & 3;
        const std::uint8_t mask = gc_[kBitMask];
        for (int p = 0; p < 4; ++p) {
            std::uint8_t d = data;
            // Set/reset replaces the CPU's data before the logical function is applied, plane by
            // plane.
            if (gc_[kEnableSetReset] & (1 << p)) d = (gc_[kSetReset] & (1 << p)) ? 0xFF : 0x00;
            const std::uint8_t l = latches_[p];
            switch (function) {
            case 1:
                d &= l;
                break;
            case 2:
                d |= l;
                break;
            case 3:
                d ^= l;
                break;
            default:
                break;
            }
            // Bits outside the mask come from the latch, not from the screen at this offset. With
            // d 0xFF, mask 0xF0 and latch 0x0A the result is 0xFA.
            planes[p] = static_cast<std::uint8_t>((d & mask) | (l & ~mask));
        }
        break;
    }
    case 1:
        break; // the latches as they are
    default:
        return; // write modes 2 and 3 are not used by any program here
    }
    storePlanes(offset, planes, mapMask);
}

void Vga::storePlanes(std::uint32_t offset, const std::array<std::uint8_t, 4>& planes, std::uint8_t mapMask) {
    // Offset 562 is 7 * 80 + 2: row 7, pixels 16 to 23.
    const int x = static_cast<int>(offset % kBytesPerRow) * 8;
    std::uint8_t* px = screen_.writeSpan(static_cast<int>(offset / kBytesPerRow), x, x + 7);
    for (int b = 0; b < 8; ++b) {
        const auto bit = static_cast<std::uint8_t>(0x80 >> b);
        std::uint8_t c = px[b];
        for (int p = 0; p < 4; ++p) {
            // Planes that are not enabled keep their bit of the pixel: colour 10 with planes 0 and
            // 2 enabled and set becomes 15.
            if (!(mapMask & (1 << p))) continue;
            if (planes[p] & bit)
                c = static_cast<std::uint8_t>(c | (1 << p));
            else
                c = static_cast<std::uint8_t>(c & ~(1 << p));
        }
        px[b] = c;
    }
    screen_.touch();
}

} // namespace dos
