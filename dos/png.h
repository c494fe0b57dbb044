#pragma once
// A small PNG writer for snapshots and fixtures: 8-bit RGB, no dependencies.
#include <cstdint>
#include <string>

namespace dos {

// Writes `rgb` (width * height * 3 bytes, rows top first) to `path`; false when the file cannot be written.
bool writePngRgb(const std::string& path, int width, int height, const std::uint8_t* rgb);

} // namespace dos
