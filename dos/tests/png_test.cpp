// PNG files of snapshots and fixtures, and the comparison of pictures that every fixture test uses.
#include "dos/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "dos/image_diff.h"

namespace {

// A new folder in the system's temporary folder for one test, removed with everything in it when
// the test ends, so that tests running at once (from two build trees) never share a file.
class ScratchFolder {
  public:
    // Two random numbers make a name collision unlikely, and the loop settles the rest:
    // create_directory returns false when the folder already exists, so a new name is drawn until
    // this object has made its own. Other failures throw.
    ScratchFolder() {
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        do
            path_ = temp / ("dos_png_test_" + std::to_string(random()) + std::to_string(random()));
        while (!std::filesystem::create_directory(path_));
    }
    // One object owns the folder; a copy's destructor would delete it while the other still uses
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code remove_all reports failure instead of throwing, which in a destructor
        // would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const char* name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// The picture depends on the size alone, so expected bytes can be recomputed. i * 7 by itself
// would repeat every 256 bytes; i / 901 shifts it slowly. Byte 901 is 6307 + 1 = 6308, stored as
// 164.
dos::RgbImage pattern(int w, int h) {
    dos::RgbImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    for (std::size_t i = 0; i < img.rgb.size(); ++i)
        img.rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 901);
    return img;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The CRC of a chunk's type and data, to damage a header on purpose and keep its chunk valid.
std::uint32_t crc32(const char* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        // Where char is signed, a byte from 0x80 up would be sign-extended and spoil the upper 24
        // bits of c without this cast.
        c ^= static_cast<std::uint8_t>(p[i]);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

void writeBytes(const std::string& path, const std::vector<char>& bytes) {
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(Png, WhatIsWrittenReadsBackExactlyAndCompressed) {
    struct Case {
        const char* what;
        dos::RgbImage image;
    };
    const dos::RgbImage flat{640, 480, std::vector<std::uint8_t>(640 * 480 * 3, 170)};
    // The flat screen must stay last: all cases write to the same path, and the size check after
    // the loop measures whatever was written there last.
    const Case cases[] = {
        {"a busy pattern", pattern(300, 100)}, {"one pixel", pattern(1, 1)}, {"a flat screen", flat}};
    const ScratchFolder scratch;
    const std::string path = scratch.file("picture.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dos::writePngRgb(path, c.image));
        const auto back = dos::readPngRgb(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, c.image.width);
        EXPECT_EQ(back->height, c.image.height);
        EXPECT_EQ(back->rgb, c.image.rgb);
    }
    EXPECT_LT(std::filesystem::file_size(path), 5000u) << "a flat screen is a few hundred bytes deflated";
}

TEST(Png, RefusesWhatItCannotWriteOrRead) {
    const ScratchFolder scratch;
    const std::uint8_t px[3] = {1, 2, 3};
    EXPECT_FALSE(dos::writePngRgb(scratch.file("no-such-folder/x.png"), 1, 1, px));
    EXPECT_FALSE(dos::writePngRgb(scratch.file("empty.png"), 0, 5, px));
    EXPECT_FALSE(dos::writePngRgb(scratch.file("null.png"), 1, 1, nullptr));
    // A 2 x 2 picture needs 12 bytes and gets 3.
    EXPECT_FALSE(dos::writePngRgb(scratch.file("short.png"), dos::RgbImage{2, 2, {1, 2, 3}}));

    const std::string good = scratch.file("good.png"), bad = scratch.file("bad.png");
    ASSERT_TRUE(dos::writePngRgb(good, pattern(20, 10)));
    const std::vector<char> bytes = readBytes(good);
    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    std::vector<char> flipped = bytes;
    flipped[60] ^= 1; // inside the picture data: its checksum no longer holds
    std::vector<char> indexed = bytes;
    // The signature takes 8 bytes, the chunk's length and type 8 more, and width, height and bit
    // depth 9, so the colour type is byte 25.
    indexed[8 + 8 + 9] = 3; // colour type: a palette, with the header's checksum put right
    // The checksum covers type and data, 4 + 13 bytes from offset 12, and is stored at 29..32,
    // highest byte first. Left stale, it would get the file refused for its checksum, and the
    // colour type would go untested.
    const std::uint32_t crc = crc32(indexed.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        indexed[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    const Case cases[] = {
        {"no file", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
        {"cut short",
         std::vector<char>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2))},
        {"a damaged byte", flipped},
        {"another kind of PNG", indexed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file; empty bytes stand for a file that doesn't exist.
        std::filesystem::remove(bad);
        if (!c.bytes.empty()) writeBytes(bad, c.bytes);
        EXPECT_FALSE(dos::readPngRgb(bad));
    }
}

TEST(ImageDiff, ReportsTheFirstDifferingPixelTheCountAndTheBox) {
    const dos::RgbImage base = pattern(40, 30);
    auto changed = [&](std::initializer_list<std::pair<int, int>> pixels) {
        dos::RgbImage img = base;
        // Flipping all bits of the green byte always changes it, so each distinct pixel listed
        // counts as one difference; a pixel listed twice would be restored.
        for (auto [x, y] : pixels)
            img.rgb[(static_cast<std::size_t>(y) * 40 + x) * 3 + 1] ^= 0xFF;
        return img;
    };
    struct Case {
        const char* what;
        dos::RgbImage actual;
        long differing;
        // First means first in row order: (30,2) comes before (5,20), though the box's left edge,
        // 5, comes from the latter. Equal pictures give -1,-1 and an empty box, its right and
        // bottom below its left and top.
        int firstX, firstY, x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"the same", base, 0, -1, -1, 0, 0, -1, -1},
        {"one pixel", changed({{7, 3}}), 1, 7, 3, 7, 3, 7, 3},
        {"three pixels", changed({{30, 2}, {5, 20}, {39, 29}}), 3, 30, 2, 5, 2, 39, 29},
        {"the first pixel", changed({{0, 0}}), 1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dos::ImageDiff d = dos::compareImages(c.actual, base);
        EXPECT_FALSE(d.sizeDiffers);
        EXPECT_EQ(d.same(), c.differing == 0);
        EXPECT_EQ(d.differing, c.differing);
        EXPECT_EQ(d.firstX, c.firstX);
        EXPECT_EQ(d.firstY, c.firstY);
        EXPECT_EQ((std::array{d.x1, d.y1, d.x2, d.y2}), (std::array{c.x1, c.y1, c.x2, c.y2}));
    }
    const dos::RgbImage one = changed({{7, 3}});
    // Offset 381: the base holds 107, 114, 121 there, and the changed green is 114 ^ 255 = 141.
    const std::size_t at = (3 * 40 + 7) * 3;
    EXPECT_EQ(dos::describeDifference(one, base),
              "1 of 1200 pixels differ, within (7,3)-(7,3); the first at (7,3) is (" +
                  std::to_string(one.rgb[at]) + "," + std::to_string(one.rgb[at + 1]) + "," +
                  std::to_string(one.rgb[at + 2]) + "), expected (" + std::to_string(base.rgb[at]) + "," +
                  std::to_string(base.rgb[at + 1]) + "," + std::to_string(base.rgb[at + 2]) + ")");
    EXPECT_EQ(dos::describeDifference(base, base), "");
    EXPECT_TRUE(dos::compareImages(pattern(40, 31), base).sizeDiffers);
    // Both pictures have 1200 pixels and equally long buffers, so only comparing width and height
    // tells them apart.
    EXPECT_EQ(dos::describeDifference(pattern(30, 40), base),
              "the picture is 30 x 40, the expected one 40 x 30");
}

TEST(ImageDiff, AFixtureChangedByOnePixelFails) {
    const std::string fixture = LAB_DOS_FIXTURE_DIR "/glyphs_size4.png";
    auto image = dos::readPngRgb(fixture);
    // Stops here if the fixture can't be read, since image is dereferenced below.
    ASSERT_TRUE(image) << fixture;
    EXPECT_EQ(dos::differenceFromFixture(*image, fixture, "unchanged"), "");
    // The blue byte of pixel (321,200) in a picture 640 wide; a non-zero mask guarantees a change.
    image->rgb[(static_cast<std::size_t>(200) * 640 + 321) * 3 + 2] ^= 0x55;
    const std::string difference =
        dos::differenceFromFixture(*image, fixture, "fixture_changed_by_one_pixel");
    EXPECT_NE(difference.find("1 of 307200 pixels differ"), std::string::npos) << difference;
    EXPECT_NE(difference.find("the first at (321,200)"), std::string::npos) << difference;
    const ScratchFolder scratch;
    // A missing fixture must yield a message, or a test with a mistyped name would pass.
    EXPECT_NE(dos::differenceFromFixture(*image, scratch.file("no_such_fixture.png"),
                                         "fixture_changed_by_one_pixel"),
              "");
}

} // namespace
