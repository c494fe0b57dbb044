#pragma once
// The VGA of the DOS stand-in: attribute palette registers, the colour DAC with its three ports,
// the display-combination query, and the planar view of the 16-colour screen (four bit planes,
// 80 bytes a row) that programs use for fast band copies, emulated on the indexed Surface.
#include <array>
#include <cstdint>
#include <functional>

#include "dos/surface.h"

namespace dos {

struct Rgb6 {
    std::uint8_t r = 0, g = 0, b = 0; // 0..63 each
    friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

// I/O ports the stand-in answers.
inline constexpr std::uint16_t kSequencerIndex = 0x3C4, kSequencerData = 0x3C5;
inline constexpr std::uint16_t kDacReadIndex = 0x3C7, kDacWriteIndex = 0x3C8, kDacData = 0x3C9;
inline constexpr std::uint16_t kGraphicsIndex = 0x3CE, kGraphicsData = 0x3CF;

class Vga {
  public:
    static constexpr int kBytesPerRow = Surface::kWidth / 8;
    static constexpr int kPlaneBytes = kBytesPerRow * Surface::kHeight;

    explicit Vga(Surface& screen);

    // Attribute controller: 16 palette registers (each selects a DAC entry) and the border register.
    std::uint8_t paletteRegister(int i) const { return palette_[i & 15]; }
    void setPaletteRegister(int i, std::uint8_t dacIndex);
    std::uint8_t border() const { return border_; }
    void setBorder(std::uint8_t dacIndex);
    // The video BIOS "read all palette registers": 16 registers, then the border.
    std::array<std::uint8_t, 17> readPaletteRegisters() const;
    // The video BIOS "read display combination code": AL comes back as 1Ah when the service exists.
    std::uint8_t displayCombination() const { return isVga_ ? 0x1A : 0x12; }
    void setIsVga(bool vga) { isVga_ = vga; }

    // The DAC as the ports see it.
    Rgb6 dac(int i) const { return dac_[i & 255]; }
    void setDac(int i, Rgb6 c);
    void out(std::uint16_t port, std::uint8_t value);
    std::uint8_t in(std::uint16_t port);

    // Video memory at segment A000h: a read loads the four latches and returns the plane chosen by
    // the read-map register; a write stores according to the write mode, the function select and
    // the map mask. Offsets beyond the visible screen read 0 and ignore writes.
    std::uint8_t readVideo(std::uint32_t offset);
    void writeVideo(std::uint32_t offset, std::uint8_t value);
    // True while write mode, function select, rotation, bit mask and map mask hold their start values
    // (write mode 0, plain replace, all bits, all four planes): what the drawing primitives rely on.
    bool planarDefaults() const;
    std::uint8_t graphicsRegister(int i) const { return gc_[i & 15]; }
    std::uint8_t sequencerRegister(int i) const { return seq_[i & 7]; }

    // Bumped by each change of what the screen shows through the palette (for the backends).
    std::uint64_t version() const { return version_; }
    // Told of every DAC write through the data port (the headless log).
    void setDacObserver(std::function<void(int, Rgb6)> observer) { dacObserver_ = std::move(observer); }

  private:
    void storePlanes(std::uint32_t offset, const std::array<std::uint8_t, 4>& planes, std::uint8_t mapMask);

    Surface& screen_;
    std::array<std::uint8_t, 16> palette_;
    std::uint8_t border_ = 0;
    std::array<Rgb6, 256> dac_;
    bool isVga_ = true;

    int dacReadIndex_ = 0, dacWriteIndex_ = 0, dacReadPhase_ = 0, dacWritePhase_ = 0;
    Rgb6 dacPending_;

    std::array<std::uint8_t, 16> gc_{};
    std::array<std::uint8_t, 8> seq_{};
    std::uint8_t gcIndex_ = 0, seqIndex_ = 0;
    std::array<std::uint8_t, 4> latches_{};

    std::uint64_t version_ = 0;
    std::function<void(int, Rgb6)> dacObserver_;
};

} // namespace dos
