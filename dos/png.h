#pragma once
// PNG files of snapshots and fixtures: 8-bit RGB, compressed with zlib's deflate. The reader reads
// what the writer writes (8-bit RGB without interlacing, any row filter).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dos {

// An RGB picture: width * height * 3 bytes, rows top first.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

// Writes `rgb` (width * height * 3 bytes, rows top first) to `path`; false when the file cannot be written.
bool writePngRgb(const std::string& path, int width, int height, const std::uint8_t* rgb);
bool writePngRgb(const std::string& path, const RgbImage& image);

// The picture in `path`, or nothing when the file cannot be read or is not a PNG of that kind.
std::optional<RgbImage> readPngRgb(const std::string& path);

} // namespace dos
