// Generates the glyph rows of a bitmap font of the DOS stand-in (dos/fonts/vga8_glyphs.cpp and
// vga16_glyphs.cpp) from a console font of Debian's console-setup-linux (FullCyrSlav-VGA8 and -VGA16: the
// CyrSlav fonts with the box-drawing, block and symbol glyphs of code page 866 too), a PSF file with a
// Unicode table. Each CP866 code 0..255 is mapped to its Unicode character and its glyph is picked through
// the font's table; a character the font lacks becomes a blank glyph (reported on stderr).
//
//   zcat /usr/share/consolefonts/FullCyrSlav-VGA8.psf.gz  | gen_bitmap_font vga8  > dos/fonts/vga8_glyphs.cpp
//   zcat /usr/share/consolefonts/FullCyrSlav-VGA16.psf.gz | gen_bitmap_font vga16 >
//   dos/fonts/vga16_glyphs.cpp
#include "common/codepage.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// The control codes 1..31 and 127 as the IBM PC character set shows them.
constexpr char32_t kLowCodes[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

char32_t unicodeOf(int code) {
    if (code < 32) return kLowCodes[code];
    if (code == 127) return 0x2302;
    return lab::toUnicode(lab::CodePage::Cp866, static_cast<unsigned char>(code));
}

// Where a font lacks a character, a look-alike it may have instead.
char32_t alternativeOf(char32_t c) {
    switch (c) {
    case 0x25BA:
        return 0x25B6; // the right- and left-pointing pointers as triangles
    case 0x25C4:
        return 0x25C0;
    case 0x2219:
        return 0x00B7; // bullet operator as middle dot
    default:
        return c;
    }
}

struct Psf {
    int glyphCount = 0, height = 0, bytesPerGlyph = 0;
    std::vector<std::uint8_t> glyphs;
    std::map<char32_t, int> byChar;
};

[[noreturn]] void fail(const std::string& what) {
    std::cerr << "gen_bitmap_font: " << what << "\n";
    std::exit(1);
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 character of a PSF2 table at d[i], advancing i.
char32_t utf8At(const std::vector<std::uint8_t>& d, std::size_t& i) {
    const std::uint8_t b = d[i++];
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    while (extra-- > 0 && i < d.size())
        c = c << 6 | (d[i++] & 0x3F);
    return c;
}

Psf readPsf(const std::vector<std::uint8_t>& d) {
    Psf f;
    std::size_t table = 0;
    bool psf2 = false;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        f.glyphCount = (d[2] & 0x01) ? 512 : 256;
        f.height = f.bytesPerGlyph = d[3];
        if (!(d[2] & 0x02)) fail("the font has no Unicode table");
        table = 4 + static_cast<std::size_t>(f.glyphCount) * f.bytesPerGlyph;
        f.glyphs.assign(d.begin() + 4, d.begin() + static_cast<std::ptrdiff_t>(table));
    } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572) {
        psf2 = true;
        const std::uint32_t header = le32(d, 8), flags = le32(d, 12);
        f.glyphCount = static_cast<int>(le32(d, 16));
        f.bytesPerGlyph = static_cast<int>(le32(d, 20));
        f.height = static_cast<int>(le32(d, 24));
        if (le32(d, 28) != 8) fail("only fonts 8 pixels wide are supported");
        if (!(flags & 1)) fail("the font has no Unicode table");
        table = header + static_cast<std::size_t>(f.glyphCount) * f.bytesPerGlyph;
        f.glyphs.assign(d.begin() + header, d.begin() + static_cast<std::ptrdiff_t>(table));
    } else {
        fail("not a PSF font");
    }
    if (table > d.size()) fail("truncated font");
    // The table: for each glyph its characters, then sequences (skipped), then a terminator.
    std::size_t i = table;
    for (int g = 0; g < f.glyphCount && i < d.size(); ++g) {
        bool inSequence = false;
        while (i < d.size()) {
            char32_t c;
            if (psf2) {
                if (d[i] == 0xFF) {
                    ++i;
                    break;
                }
                if (d[i] == 0xFE) {
                    ++i;
                    inSequence = true;
                    continue;
                }
                c = utf8At(d, i);
            } else {
                if (i + 1 >= d.size()) fail("truncated Unicode table");
                c = d[i] | d[i + 1] << 8;
                i += 2;
                if (c == 0xFFFF) break;
                if (c == 0xFFFE) {
                    inSequence = true;
                    continue;
                }
            }
            if (!inSequence) f.byChar.emplace(c, g);
        }
    }
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) fail("usage: gen_bitmap_font NAME < font.psf > NAME_glyphs.cpp");
    const std::string name = argv[1];
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(std::cin)),
                                   std::istreambuf_iterator<char>());
    const Psf f = readPsf(data);
    std::cout << "// Generated by tools/gen_bitmap_font.cpp from console-setup-linux's FullCyrSlav font, "
              << f.height << " rows; do not edit.\n"
              << "#include \"dos/fonts/bitmap_glyphs.h\"\n\n"
              << "namespace dos::bitmap_data {\n\n"
              << "const std::uint8_t " << name << "[256 * " << f.height << "] = {\n";
    for (int code = 0; code < 256; ++code) {
        const char32_t u = unicodeOf(code);
        auto it = f.byChar.find(u);
        if (it == f.byChar.end()) it = f.byChar.find(alternativeOf(u));
        if (it == f.byChar.end() && code != 0 && u != 0x20 && u != 0xA0)
            std::cerr << "code " << code << " (U+" << std::hex << static_cast<unsigned>(u) << std::dec
                      << ") is not in the font; left blank\n";
        std::cout << "   ";
        for (int r = 0; r < f.height; ++r) {
            unsigned row = 0;
            if (it != f.byChar.end())
                row = f.glyphs[static_cast<std::size_t>(it->second) * f.bytesPerGlyph + r];
            char buf[8];
            std::snprintf(buf, sizeof buf, " 0x%02X,", row);
            std::cout << buf;
        }
        std::cout << " // " << code << "\n";
    }
    std::cout << "};\n\n} // namespace dos::bitmap_data\n";
}
