// Generates dos/fonts/stroke_glyphs.cpp, the glyph data of the stand-in's stroked font, from the
// Hershey fonts of Debian's hershey-fonts-data (see dos/fonts/README.md for the acknowledgement).
//
//   gen_stroke_font /usr/share/hershey-fonts > dos/fonts/stroke_glyphs.cpp
//
// Sources: timesr.jhf (the complex Roman) for the Latin letters, digits and punctuation, cyrilc_1.jhf
// for the Cyrillic letters А..Щ and а..щ, cyrillic.jhf for Ъ..Я and ъ..я. A few glyphs are built here:
// the digit "1" is an outline (a closed polygon, so that it can be flood-filled), ё/Ё, Ї/ї, Ў/ў, Є/є
// are composed from their base letters, and the lowercase э, which cyrillic.jhf draws at capital
// height, is squeezed to the lowercase height.
//
// Coordinates are Hershey units: x from the glyph's centre, y downwards, capitals from -12 to the
// baseline at 9, the lowercase from -5, descenders to 16.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Pt {
    int x, y;
};
using Stroke = std::vector<Pt>;

struct Glyph {
    int left = -8, right = 8;
    std::vector<Stroke> strokes;
    std::optional<Pt> fill;
};

// One .jhf file: a line per glyph, ASCII 32 onwards. Columns: 5 digits of number, 3 of vertex count,
// then vertex pairs as characters offset by 'R'; the first pair is the left and right bound, " R"
// lifts the pen.
std::vector<Glyph> readJhf(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(1);
    }
    std::vector<Glyph> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 10) continue;
        Glyph g;
        g.left = line[8] - 'R';
        g.right = line[9] - 'R';
        Stroke cur;
        for (std::size_t i = 10; i + 1 < line.size(); i += 2) {
            if (line[i] == ' ' && line[i + 1] == 'R') {
                if (!cur.empty()) g.strokes.push_back(cur);
                cur.clear();
            } else {
                cur.push_back({line[i] - 'R', line[i + 1] - 'R'});
            }
        }
        if (!cur.empty()) g.strokes.push_back(cur);
        out.push_back(g);
    }
    if (out.size() < 95) {
        std::cerr << path << ": expected 96 glyphs\n";
        std::exit(1);
    }
    return out;
}

const Glyph& ascii(const std::vector<Glyph>& font, char c) {
    return font.at(static_cast<unsigned char>(c) - 32);
}

// The strokes of `g` that lie wholly above `y` (accents), or wholly at or below it.
Glyph splitAbove(const Glyph& g, int y, bool above) {
    Glyph r = g;
    r.strokes.clear();
    for (const auto& s : g.strokes) {
        bool allAbove = std::all_of(s.begin(), s.end(), [&](Pt p) { return p.y < y; });
        if (allAbove == above) r.strokes.push_back(s);
    }
    return r;
}

Glyph shifted(Glyph g, int dx, int dy) {
    for (auto& s : g.strokes)
        for (auto& p : s)
            p.x += dx, p.y += dy;
    return g;
}

Glyph withStrokesOf(Glyph base, const Glyph& extra) {
    for (const auto& s : extra.strokes)
        base.strokes.push_back(s);
    return base;
}

Glyph mirrored(Glyph g) {
    for (auto& s : g.strokes)
        for (auto& p : s)
            p.x = -p.x;
    std::swap(g.left, g.right);
    g.left = -g.left;
    g.right = -g.right;
    return g;
}

// Two dots (a diaeresis) centred on x = cx with their middles at height y.
Glyph diaeresis(const std::vector<Glyph>& roman, int cx, int y, int gap) {
    const Glyph dot = ascii(roman, '.'); // centred on (0, 5)
    Glyph d;
    d = withStrokesOf(d, shifted(dot, cx - gap, y - 5));
    d = withStrokesOf(d, shifted(dot, cx + gap, y - 5));
    return d;
}

// cyrillic.jhf draws its lowercase э at capital height; this maps -12..9 onto -5..9 and narrows it.
Glyph toLowercaseHeight(Glyph g) {
    for (auto& s : g.strokes)
        for (auto& p : s) {
            p.y = -5 + ((p.y + 12) * 14 + 10) / 21;
            p.x = (p.x * 5) / 6;
        }
    g.left = (g.left * 5) / 6;
    g.right = (g.right * 5) / 6;
    return g;
}

// The outlined "1": stem, flag and foot as one closed polygon, with the point the fill starts from.
Glyph outlinedOne() {
    Glyph g;
    g.left = -10;
    g.right = 10;
    g.strokes.push_back({{2, -12},
                         {2, 6},
                         {6, 7},
                         {6, 9},
                         {-6, 9},
                         {-6, 7},
                         {-2, 6},
                         {-2, -7},
                         {-6, -5},
                         {-6, -7},
                         {0, -12},
                         {2, -12}});
    g.fill = Pt{0, 2};
    return g;
}

Glyph squareRoot() {
    Glyph g;
    g.left = -10;
    g.right = 10;
    g.strokes.push_back({{-7, 0}, {-4, -2}, {0, 9}, {6, -14}, {9, -14}});
    return g;
}

// "№": the N of the complex Roman followed by a raised small o with a bar under it.
Glyph numeroSign(const std::vector<Glyph>& roman) {
    Glyph n = ascii(roman, 'N');
    Glyph g = shifted(n, -4, 0);
    g.left = n.left - 4;
    g.right = n.right + 9;
    int ox = n.right + 1;
    Stroke o;
    const int rx[] = {0, 2, 3, 3, 2, 0, -2, -3, -3, -2, 0};
    const int ry[] = {-9, -8, -6, -4, -2, -1, -2, -4, -6, -8, -9};
    for (int i = 0; i < 11; ++i)
        o.push_back({ox + rx[i], ry[i]});
    g.strokes.push_back(o);
    g.strokes.push_back({{ox - 3, 2}, {ox + 3, 2}});
    return g;
}

// "■": a hatched square on the lowercase height.
Glyph blackSquare() {
    Glyph g;
    g.left = -8;
    g.right = 8;
    for (int y = -4; y <= 8; y += 1)
        g.strokes.push_back({{-5, y}, {5, y}});
    return g;
}

Glyph centredDot(const std::vector<Glyph>& roman) {
    return shifted(ascii(roman, '.'), 0, -3);
}

std::map<int, Glyph> buildFont(const std::string& dir) {
    const auto roman = readJhf(dir + "/timesr.jhf");
    const auto cyr1 = readJhf(dir + "/cyrilc_1.jhf");
    const auto cyr = readJhf(dir + "/cyrillic.jhf");
    std::map<int, Glyph> f;
    for (int c = 32; c < 127; ++c)
        f[c] = roman.at(c - 32);
    f[' '].left = -10; // a wider space than the Roman's, as the screens' layouts expect
    f[' '].right = 9;
    f['1'] = outlinedOne();
    f[127] = Glyph{-8, 8, {}, {}};
    // А..Щ and а..щ: cyrilc_1 holds them in alphabet order at the places of A..Z and a..z.
    for (int i = 0; i < 26; ++i) {
        f[0x80 + i] = cyr1.at('A' + i - 32);
        int lower = i < 16 ? 0xA0 + i : 0xE0 + (i - 16);
        f[lower] = cyr1.at('a' + i - 32);
    }
    // Ъ Ы Ь Э Ю Я and ъ ы ь э ю я from cyrillic.jhf, which keeps them at these ASCII places.
    const char upper[] = {']', '$', '_', 'C', 'U', '^'};
    const char lower[] = {'|', '&', '~', 'C', 'u', '}'};
    for (int i = 0; i < 6; ++i) {
        f[0x9A + i] = ascii(cyr, upper[i]);
        f[0xEA + i] = ascii(cyr, lower[i]);
    }
    f[0xED] = toLowercaseHeight(ascii(cyr, 'C'));
    // Ё ё, Є є, Ї ї, Ў ў, and the signs of 0xF8..0xFE.
    f[0xF0] = withStrokesOf(f[0x85], diaeresis(roman, 0, -15, 3));
    f[0xF1] = withStrokesOf(f[0xA5], diaeresis(roman, 0, -8, 3));
    {
        Glyph e = mirrored(f[0x9D]); // Э turned round is Є
        f[0xF2] = e;
        f[0xF3] = mirrored(f[0xED]);
    }
    f[0xF4] = withStrokesOf(ascii(roman, 'I'), diaeresis(roman, 0, -15, 3));
    f[0xF5] = withStrokesOf(splitAbove(ascii(roman, 'i'), -6, false), diaeresis(roman, 0, -8, 3));
    {
        const Glyph breveUpper = splitAbove(f[0x89], -12, true); // the breve of Й
        const Glyph breveLower = splitAbove(f[0xA9], -5, true);  // the breve of й
        f[0xF6] = withStrokesOf(f[0x93], breveUpper);
        f[0xF7] = withStrokesOf(f[0xE3], breveLower);
    }
    f[0xF8] = cyr1.at(127 - 32); // the degree sign
    f[0xF9] = centredDot(roman);
    f[0xFA] = centredDot(roman);
    f[0xFB] = squareRoot();
    f[0xFC] = numeroSign(roman);
    f[0xFE] = blackSquare();
    for (int c = 32; c <= 254; ++c)
        if (!f.count(c)) f[c] = Glyph{-8, 8, {}, {}}; // no sensible glyph: an empty one with a plain advance
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "/usr/share/hershey-fonts";
    const auto font = buildFont(dir);
    std::vector<int> points;
    std::string table;
    char buf[160];
    for (int c = 32; c <= 254; ++c) {
        const Glyph& g = font.at(c);
        int first = static_cast<int>(points.size()) / 2;
        for (const auto& s : g.strokes) {
            for (const auto& p : s)
                points.push_back(p.x), points.push_back(p.y);
            points.push_back(-128), points.push_back(-128);
        }
        int count = static_cast<int>(points.size()) / 2 - first;
        std::snprintf(buf, sizeof buf, "    {%d, %d, %d, %d, %d, %d, %d}, // %d\n", g.left, g.right, first,
                      count, g.fill ? 1 : 0, g.fill ? g.fill->x : 0, g.fill ? g.fill->y : 0, c);
        table += buf;
    }
    std::cout
        << "// Generated by tools/gen_stroke_font.cpp from Debian's hershey-fonts-data; do not edit.\n"
           "// The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the\n"
           "// U. S. National Bureau of Standards. The format of the Font data in this distribution was\n"
           "// originally created by James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica,\n"
           "// MA 01821 (mit-eddie!ci-dandelion!hurt).\n"
           "#include \"dos/fonts/stroke_glyphs.h\"\n\n"
           "namespace dos::stroke_data {\n\n"
           "const GlyphDef glyphs[kGlyphCount] = {\n"
        << table << "};\n\nconst std::int8_t points[] = {\n";
    for (std::size_t i = 0; i < points.size(); i += 2) {
        std::cout << (i % 16 == 0 ? "    " : "") << points[i] << "," << points[i + 1] << ",";
        std::cout << ((i % 16 == 14 || i + 2 == points.size()) ? "\n" : " ");
    }
    std::cout << "};\n\n} // namespace dos::stroke_data\n";
}
