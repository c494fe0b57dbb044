#pragma once
// How the tests compare pictures: decoded pixels against decoded pixels (RGB pictures, or the
// indexed screens of the stand-in), and what differs said as the first differing pixel (in reading
// order), the number of differing pixels and their box.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dos/png.h"

namespace dos {

struct ImageDiff {
    bool sizeDiffers = false;
    long differing = 0; // pixels
    int firstX = -1, firstY = -1;
    // Of the first differing pixel: its red, green and blue, or its palette index alone.
    std::array<std::uint8_t, 3> actualColour{}, expectedColour{};
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1; // the box of the differing pixels
    bool same() const { return !sizeDiffers && differing == 0; }
};

ImageDiff compareImages(const RgbImage& actual, const RgbImage& expected);
// "" when the two are the same; otherwise what differs, in one line.
std::string describeDifference(const RgbImage& actual, const RgbImage& expected);

// The same for two indexed screens of 640 x 480 pixels, one palette index a pixel, as the headless
// backend's frame() gives them.
std::string describeFrameDifference(const std::vector<std::uint8_t>& actual,
                                    const std::vector<std::uint8_t>& expected);

// Compares `image` with the PNG fixture in `fixturePath`: "" when they are the same, otherwise what
// differs. On a difference the picture is also written as NAME.new.png to the folder that
// LAB_SNAPSHOT_DIR names, to look at and, after a deliberate change, to copy over the fixture.
std::string differenceFromFixture(const RgbImage& image, const std::string& fixturePath,
                                  const std::string& name);

} // namespace dos
