/*
 * Compares two pictures pixel by pixel and words the result as one line, with an empty string
 * meaning no difference. RGB pictures and indexed frames are both wrapped as Pixels, so a single
 * compare() and describe() serve the two kinds. The fixture check builds on that text and saves
 * the new picture when it is not empty.
 */
#include "dos/image_diff.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "dos/surface.h"

namespace dos {
namespace {

// A picture of `channels` bytes a pixel.
struct Pixels {
    int width, height, channels;
    // A reference, not a copy: the vector must outlive the Pixels that views it.
    const std::vector<std::uint8_t>& data;
    bool whole() const { return data.size() == static_cast<std::size_t>(width) * height * channels; }
};

ImageDiff compare(const Pixels& actual, const Pixels& expected) {
    ImageDiff d;
    // Sizes and byte counts are checked before any pixel is read, as the loop below indexes both
    // buffers without bounds checks. Channel counts are not compared; the callers pass two
    // pictures of the same kind.
    if (actual.width != expected.width || actual.height != expected.height || !actual.whole() ||
        !expected.whole()) {
        d.sizeDiffers = true;
        return d;
    }
    const int n = actual.channels;
    const std::size_t pixels = static_cast<std::size_t>(actual.width) * actual.height;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* a = actual.data.data() + n * i;
        const std::uint8_t* e = expected.data.data() + n * i;
        if (std::equal(a, a + n, e)) continue;
        // Turns the running index into a position: at width 640, pixel 1285 is (5, 2).
        const int x = static_cast<int>(i % actual.width), y = static_cast<int>(i / actual.width);
        // The first difference starts the box as a single pixel. For an indexed frame only element
        // 0 of each colour is set.
        if (d.differing++ == 0) {
            d.firstX = x, d.firstY = y;
            std::copy(a, a + n, d.actualColour.begin());
            std::copy(e, e + n, d.expectedColour.begin());
            d.x1 = d.x2 = x, d.y1 = d.y2 = y;
        }
        d.x1 = std::min(d.x1, x), d.x2 = std::max(d.x2, x);
        // Pixels come in reading order, so y never decreases: y1 stays at the first row and y2
        // takes the current one, while x needs min and max.
        d.y2 = y;
    }
    return d;
}

std::string colourText(const std::array<std::uint8_t, 3>& c, int channels) {
    std::ostringstream s;
    if (channels == 1)
        s << "colour " << int(c[0]);
    else
        s << '(' << int(c[0]) << ',' << int(c[1]) << ',' << int(c[2]) << ')';
    return s.str();
}

std::string describe(const Pixels& actual, const Pixels& expected) {
    const ImageDiff d = compare(actual, expected);
    if (d.same()) return "";
    std::ostringstream s;
    if (d.sizeDiffers) {
        // A wrong byte count is reported ahead of differing dimensions, and the actual picture's
        // ahead of the expected one's.
        for (const Pixels* p : {&actual, &expected})
            if (!p->whole()) {
                s << (p == &actual ? "the picture" : "the expected picture") << " holds " << p->data.size()
                  << " bytes, not " << p->width << " x " << p->height << " x " << p->channels;
                return s.str();
            }
        s << "the picture is " << actual.width << " x " << actual.height << ", the expected one "
          << expected.width << " x " << expected.height;
        return s.str();
    }
    s << d.differing << " of " << static_cast<long>(actual.width) * actual.height
      << " pixels differ, within (" << d.x1 << ',' << d.y1 << ")-(" << d.x2 << ',' << d.y2
      << "); the first at (" << d.firstX << ',' << d.firstY << ") is "
      << colourText(d.actualColour, actual.channels) << ", expected "
      << colourText(d.expectedColour, actual.channels);
    return s.str();
}

Pixels rgbPixels(const RgbImage& image) {
    return {image.width, image.height, 3, image.rgb};
}

// A frame of another size is told by its size as if it were one row.
Pixels framePixels(const std::vector<std::uint8_t>& frame) {
    constexpr std::size_t kScreen = std::size_t{Surface::kWidth} * Surface::kHeight;
    if (frame.size() == kScreen) return {Surface::kWidth, Surface::kHeight, 1, frame};
    // A frame of 100 bytes is reported as 100 x 1 against 640 x 480. Two frames of the same odd
    // length still get compared, as one row.
    return {static_cast<int>(frame.size()), 1, 1, frame};
}

} // namespace

ImageDiff compareImages(const RgbImage& actual, const RgbImage& expected) {
    return compare(rgbPixels(actual), rgbPixels(expected));
}

std::string describeDifference(const RgbImage& actual, const RgbImage& expected) {
    return describe(rgbPixels(actual), rgbPixels(expected));
}

std::string describeFrameDifference(const std::vector<std::uint8_t>& actual,
                                    const std::vector<std::uint8_t>& expected) {
    return describe(framePixels(actual), framePixels(expected));
}

std::string differenceFromFixture(const RgbImage& image, const std::string& fixturePath,
                                  const std::string& name) {
    const auto fixture = readPngRgb(fixturePath);
    // An unreadable fixture also counts as a difference, so the picture is still saved below and
    // can become the first fixture.
    std::string difference = fixture ? describeDifference(image, *fixture) : "cannot read the fixture";
    if (difference.empty()) return difference;
    if (const char* dir = std::getenv("LAB_SNAPSHOT_DIR"))
        writePngRgb(std::string(dir) + "/" + name + ".new.png", image);
    return fixturePath + ": " + difference;
}

} // namespace dos
