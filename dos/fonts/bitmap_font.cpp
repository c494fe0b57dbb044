/*
 * Wraps each built-in glyph table in a single BitmapFont, built on first use and shared
 * afterwards.
 */
#include "dos/fonts/bitmap_font.h"

#include "dos/fonts/bitmap_glyphs.h"

namespace dos {

const BitmapFont& BitmapFont::vga8() {
    static const BitmapFont font(bitmap_data::vga8, 8);
    return font;
}

const BitmapFont& BitmapFont::vga16() {
    static const BitmapFont font(bitmap_data::vga16, 16);
    return font;
}

} // namespace dos
