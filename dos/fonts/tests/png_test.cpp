/*
 * Checks the PNG writer by decoding its output with Qt, an independent reader, and comparing every
 * pixel, then by passing arguments it must refuse.
 */
#include "dos/png.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(PngWriter, WritesAFileThatADecoderReadsBackExactly) {
    // 300 x 100 RGB is more than one stored deflate block (65535 bytes).
    const int w = 300, h = 100;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    // The factor 7 alone would repeat every 256 bytes; i / 901 shifts the pattern, so byte 901 is
    // 6308 mod 256 = 164 instead of 163.
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 901);
    const std::string path = tempPath("dos_png_test.png");
    ASSERT_TRUE(dos::writePngRgb(path, w, h, rgb.data()));
    QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    ASSERT_EQ(img.width(), w);
    ASSERT_EQ(img.height(), h);
    // The decoder may pick another pixel layout and pad its scan lines, hence the conversion and
    // the comparison row by row.
    img = img.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        ASSERT_TRUE(std::equal(rgb.begin() + y * w * 3, rgb.begin() + (y + 1) * w * 3, img.constScanLine(y)))
            << y;
    std::filesystem::remove(path);
}

TEST(PngWriter, RefusesWhatItCannotWrite) {
    const std::uint8_t px[3] = {1, 2, 3};
    EXPECT_FALSE(dos::writePngRgb("/nonexistent-folder/x.png", 1, 1, px));
    EXPECT_FALSE(dos::writePngRgb(tempPath("dos_png_empty.png"), 0, 5, px));
    EXPECT_FALSE(dos::writePngRgb(tempPath("dos_png_null.png"), 1, 1, nullptr));
}

} // namespace
