#include "dos/image_diff.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace dos {
namespace {

std::string colourText(const std::array<std::uint8_t, 3>& c) {
    std::ostringstream s;
    s << '(' << int(c[0]) << ',' << int(c[1]) << ',' << int(c[2]) << ')';
    return s.str();
}

} // namespace

ImageDiff compareImages(const RgbImage& actual, const RgbImage& expected) {
    ImageDiff d;
    const std::size_t pixels = static_cast<std::size_t>(actual.width) * actual.height;
    if (actual.width != expected.width || actual.height != expected.height ||
        actual.rgb.size() != pixels * 3 || expected.rgb.size() != pixels * 3) {
        d.sizeDiffers = true;
        return d;
    }
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* a = actual.rgb.data() + 3 * i;
        const std::uint8_t* e = expected.rgb.data() + 3 * i;
        if (std::equal(a, a + 3, e)) continue;
        const int x = static_cast<int>(i % actual.width), y = static_cast<int>(i / actual.width);
        if (d.differing++ == 0) {
            d.firstX = x, d.firstY = y;
            d.actualColour = {a[0], a[1], a[2]};
            d.expectedColour = {e[0], e[1], e[2]};
            d.x1 = d.x2 = x, d.y1 = d.y2 = y;
        }
        d.x1 = std::min(d.x1, x), d.x2 = std::max(d.x2, x);
        d.y2 = y;
    }
    return d;
}

std::string describeDifference(const RgbImage& actual, const RgbImage& expected) {
    const ImageDiff d = compareImages(actual, expected);
    if (d.same()) return "";
    std::ostringstream s;
    if (d.sizeDiffers) {
        s << "the picture is " << actual.width << " x " << actual.height << ", the expected one "
          << expected.width << " x " << expected.height;
        return s.str();
    }
    s << d.differing << " of " << static_cast<long>(actual.width) * actual.height
      << " pixels differ, within (" << d.x1 << ',' << d.y1 << ")-(" << d.x2 << ',' << d.y2
      << "); the first at (" << d.firstX << ',' << d.firstY << ") is " << colourText(d.actualColour)
      << ", expected " << colourText(d.expectedColour);
    return s.str();
}

std::string differenceFromFixture(const RgbImage& image, const std::string& fixturePath,
                                  const std::string& name) {
    const auto fixture = readPngRgb(fixturePath);
    std::string difference = fixture ? describeDifference(image, *fixture) : "cannot read the fixture";
    if (difference.empty()) return difference;
    if (const char* dir = std::getenv("LAB_SNAPSHOT_DIR"))
        writePngRgb(std::string(dir) + "/" + name + ".new.png", image);
    return fixturePath + ": " + difference;
}

} // namespace dos
