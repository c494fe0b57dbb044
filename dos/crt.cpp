#include "dos/crt.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "dos/fonts/bitmap_font.h"
#include "dos/pacing.h"

namespace dos {

void Crt::fetch(bool wait) {
    arrived_.clear();
    if (wait)
        backend_.waitKey(arrived_);
    else
        backend_.pollKeys(arrived_);
    for (const KeyStroke& k : arrived_) {
        if (k.extended) {
            queue_.push_back({0, false});
            queue_.push_back({k.code, true});
        } else {
            queue_.push_back({k.code, false});
        }
    }
}

bool Crt::keyPressed() {
    // A code still queued (the second of an extended key, or keys that came together) answers at
    // once: asking the machine would wait, in a backend that sleeps until something happens, for a
    // key the program already has. The test costs what it costs either way.
    if (!queue_.empty()) {
        backend_.spend(kKeyPollCostNs);
        return true;
    }
    fetch(false);
    return !queue_.empty();
}

std::uint8_t Crt::readKey() {
    while (queue_.empty())
        fetch(true);
    const Code c = queue_.front();
    queue_.pop_front();
    return c.value;
}

void Crt::halt(int code) {
    backend_.exit(code);
    std::abort(); // exit() does not come back
}

void Crt::delay(unsigned ms) {
    backend_.delay(static_cast<std::uint64_t>(ms) * kNsPerMs);
}

void Crt::skipLine() {
    if (!queue_.empty() && queue_.front().secondOfExtended) queue_.pop_front();
    while (true) {
        const std::uint8_t c = readKey();
        if (c == 0) {
            readKey();
            continue;
        }
        if (c == 13) return;
    }
}

void Crt::gotoXY(int column, int row) {
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return; // off the screen: ignored
    column_ = column;
    row_ = row;
}

void Crt::drawCell(int column, int row, std::uint8_t code) {
    const BitmapFont& font = BitmapFont::vga16();
    const std::uint8_t* rows = font.rows(code);
    const int x0 = 8 * (column - 1), y0 = 16 * (row - 1);
    for (int gy = 0; gy < 16; ++gy) {
        std::uint8_t* px = screen_.writeSpan(y0 + gy, x0, x0 + 7);
        for (int gx = 0; gx < 8; ++gx)
            px[gx] = (rows[gy] & (0x80 >> gx)) ? textColor_ : 0;
    }
    screen_.touch();
}

std::string Crt::readLine(int maxLength) {
    const int room = kColumns - column_ + 1;
    const int limit = maxLength > 0 ? std::min(maxLength, room) : room;
    if (!queue_.empty() && queue_.front().secondOfExtended) queue_.pop_front();
    std::string line;
    while (true) {
        const std::uint8_t c = readKey();
        if (c == 0) { // an extended key: its scan code goes too
            readKey();
        } else if (c == 13) {
            column_ = 1;
            if (row_ < kRows) ++row_;
            return line;
        } else if (c == 8) {
            if (!line.empty()) {
                line.pop_back();
                --column_;
                drawCell(column_, row_, ' ');
            }
        } else if (c >= 32 && static_cast<int>(line.size()) < limit) {
            drawCell(column_, row_, c);
            line += static_cast<char>(c);
            ++column_;
        }
    }
}

namespace {

// The text without the blanks around it.
std::string_view trimBlanks(std::string_view text) {
    const auto b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// At most one sign, "+" or "-", and the decimal digits after it (perhaps none), at the start of
// a text; both the whole numbers and the real numbers (mantissa and exponent) begin so.
struct SignAndDigits {
    bool negative = false;
    std::string_view digits, rest;
};

// The decimal digits at the start of `text` (perhaps none) and what follows them.
SignAndDigits readDigits(std::string_view text) {
    const std::size_t n = std::min(text.find_first_not_of("0123456789"), text.size());
    return {false, text.substr(0, n), text.substr(n)};
}

SignAndDigits readSignAndDigits(std::string_view text) {
    const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
    SignAndDigits r = readDigits(sign ? text.substr(1) : text);
    r.negative = sign && text[0] == '-';
    return r;
}

} // namespace

std::optional<long> parseInteger(std::string_view text) {
    const SignAndDigits n = readSignAndDigits(trimBlanks(text));
    if (n.digits.empty() || !n.rest.empty()) return std::nullopt;
    // The magnitude, then the sign: the most negative value has no positive counterpart.
    unsigned long magnitude = 0;
    auto [end, ec] = std::from_chars(n.digits.data(), n.digits.data() + n.digits.size(), magnitude);
    const unsigned long limit = n.negative
                                    ? 0UL - static_cast<unsigned long>(std::numeric_limits<long>::min())
                                    : static_cast<unsigned long>(std::numeric_limits<long>::max());
    if (ec != std::errc() || magnitude > limit) return std::nullopt;
    return n.negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
}

std::optional<double> parseReal(std::string_view text) {
    // Decimal notation only: a sign, digits with at most one point among or after them, and an
    // exponent of its own sign and digits; no "inf", "nan" or hexadecimal.
    text = trimBlanks(text);
    const SignAndDigits whole = readSignAndDigits(text);
    std::string_view rest = whole.rest;
    std::size_t digitCount = whole.digits.size();
    if (!rest.empty() && rest[0] == '.') {
        const SignAndDigits fraction = readDigits(rest.substr(1));
        digitCount += fraction.digits.size();
        rest = fraction.rest;
    }
    if (digitCount == 0) return std::nullopt;
    if (!rest.empty() && (rest[0] == 'e' || rest[0] == 'E')) {
        const SignAndDigits exponent = readSignAndDigits(rest.substr(1));
        if (exponent.digits.empty()) return std::nullopt;
        rest = exponent.rest;
    }
    if (!rest.empty()) return std::nullopt;
    if (text[0] == '+') text.remove_prefix(1); // the conversion below takes only "-"
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<long> Crt::readInteger(int maxLength) {
    return parseInteger(readLine(maxLength));
}

std::optional<double> Crt::readReal(int maxLength) {
    return parseReal(readLine(maxLength));
}

} // namespace dos
