/*
 * Writes RGB pictures as PNG files and reads that kind back, with zlib doing the compression and
 * the checksums. Writing filters the rows, compresses them as one stream and wraps it in chunks.
 * Reading goes the other way: it checks the signature and each chunk's CRC, joins the compressed
 * data, inflates it and undoes the row filters. A check that fails on the way ends the reading
 * with no picture, so a caller does not get a partly decoded one.
 */
#include "dos/png.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace dos {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures than this are refused by the reader, so that a damaged header cannot ask for
// gigabytes.
constexpr std::uint32_t kMaxSide = 1 << 14;

// Most significant byte first, as PNG stores its numbers: 640 becomes 0, 0, 2, 128.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}

std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Covers the four type bytes and the data, but not the length field before them.
std::uint32_t chunkCrc(const std::uint8_t* typeAndData, std::size_t n) {
    return static_cast<std::uint32_t>(::crc32(0, typeAndData, static_cast<uInt>(n)));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // An offset rather than a pointer, because the insertions below may move the buffer.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, chunkCrc(out.data() + start, out.size() - start));
}

// Rows of the picture, each after its filter byte: "up" (the difference to the row above), which
// makes the long runs of the screens' flat areas and repeated rows compress best.
std::vector<std::uint8_t> filteredRows(int width, int height, const std::uint8_t* rgb) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgb + rowBytes * static_cast<std::size_t>(y);
        raw.push_back(2);
        // The difference wraps modulo 256: 10 below 20 is stored as 246, and the reader's 246 + 20
        // = 266 is cut back to 10. The first row is taken against zeros.
        for (std::size_t i = 0; i < rowBytes; ++i)
            raw.push_back(static_cast<std::uint8_t>(row[i] - (y > 0 ? row[i - rowBytes] : 0)));
    }
    return raw;
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c, with ties
// going to a, then b. For 50, 80 and 60 the target is 70; b and c are both 10 away, so the result
// is 80. The reader must keep this tie order to restore the right bytes.
std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the row filters in place: `raw` holds height rows of a filter byte and rowBytes bytes.
bool unfilter(std::vector<std::uint8_t>& raw, std::size_t rowBytes, int height,
              std::vector<std::uint8_t>& out) {
    out.assign(rowBytes * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (rowBytes + 1)];
        const std::uint8_t* in = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1) + 1;
        std::uint8_t* row = out.data() + static_cast<std::size_t>(y) * rowBytes;
        const std::uint8_t* up = y > 0 ? row - rowBytes : nullptr;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // The neighbours are read from the restored output, not from the filtered input, so
            // rows and bytes must be done in ascending order. The left neighbour is 3 bytes back,
            // the same channel of the previous pixel; outside the picture it counts as 0.
            const int a = i >= 3 ? row[i - 3] : 0, b = up ? up[i] : 0, c = up && i >= 3 ? up[i - 3] : 0;
            int predicted = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predicted = a;
                break;
            case 2:
                predicted = b;
                break;
            case 3:
                // Added as int, so the sum does not wrap: 200 and 100 give 150.
                predicted = (a + b) / 2;
                break;
            case 4:
                predicted = paeth(a, b, c);
                break;
            default:
                // Leaves `out` partly filled; the caller then drops the whole picture.
                return false;
            }
            row[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return true;
}

} // namespace

bool writePngRgb(const std::string& path, int width, int height, const std::uint8_t* rgb) {
    if (width <= 0 || height <= 0 || rgb == nullptr) return false;
    const std::vector<std::uint8_t> raw = filteredRows(width, height, rgb);
    // The worst-case size goes in and compress2 replaces it with the size used, hence the resize
    // afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(width));
    put32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive filters, no interlace
    putChunk(png, "IHDR", ihdr);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), f.get()) == png.size();
    // Closing can fail too, when buffered bytes are flushed, so its result counts. release() keeps
    // the unique_ptr from closing the file a second time, and the close comes first so that it
    // also happens after a short write.
    return std::fclose(f.release()) == 0 && written;
}

bool writePngRgb(const std::string& path, const RgbImage& image) {
    // The overload below takes a bare pointer and cannot check the length. An empty image passes
    // here and is refused there for its zero sides.
    if (image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) return false;
    return writePngRgb(path, image.width, image.height, image.rgb.data());
}

std::optional<RgbImage> readPngRgb(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
    if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) return std::nullopt;

    RgbImage image;
    std::vector<std::uint8_t> packed;
    bool header = false, ended = false;
    // 12 bytes is the smallest chunk: length, type and CRC of 4 bytes each, with no data.
    for (std::size_t at = 8; at + 12 <= png.size() && !ended;) {
        const std::uint32_t n = get32(png.data() + at);
        // The loop condition keeps this subtraction from going below zero, and comparing this way
        // round avoids adding an unchecked length to the position. Past this line the data and its
        // CRC lie inside the file.
        if (n > png.size() - at - 12) return std::nullopt;
        const std::uint8_t* type = png.data() + at + 4;
        const std::uint8_t* data = type + 4;
        if (get32(data + n) != chunkCrc(type, n + 4)) return std::nullopt;
        // The length is tested before the fields, so they are read only from a chunk that has all
        // 13 bytes.
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // 8 bits per sample, RGB, deflate, the standard filters, no interlacing.
            if (n != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return std::nullopt;
            const std::uint32_t w = get32(data), h = get32(data + 4);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
            image.width = static_cast<int>(w);
            image.height = static_cast<int>(h);
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The compressed stream may be split over several IDAT chunks at any byte, so it is
            // joined before inflating.
            packed.insert(packed.end(), data, data + n);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        // Chunks of other types are stepped over once their CRC has matched.
        at += 12 + n;
    }
    if (!header || !ended) return std::nullopt;

    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<std::size_t>(image.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The buffer has exactly the size the header calls for, one filter byte a row included. A
    // longer stream makes uncompress fail, and a shorter one shows in rawSize, so unfilter can
    // index every row without checks.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return std::nullopt;
    if (!unfilter(raw, rowBytes, image.height, image.rgb)) return std::nullopt;
    return image;
}

} // namespace dos
