#pragma once
// The bitmap fonts of the DOS stand-in: 8 pixels wide, 8 or 16 rows, CP866 codes 0..255.
#include <cstdint>

namespace dos {

class BitmapFont {
  public:
    static const BitmapFont& vga8();  // the graphics library's default 8x8 font
    static const BitmapFont& vga16(); // the console's 8x16 text cells

    int width() const { return 8; }
    int height() const { return height_; }
    // The glyph rows of `code`, top first; bit 7 is the leftmost pixel.
    const std::uint8_t* rows(unsigned char code) const { return data_ + code * height_; }

    BitmapFont(const std::uint8_t* data, int height) : data_(data), height_(height) {}

  private:
    const std::uint8_t* data_;
    int height_;
};

} // namespace dos
