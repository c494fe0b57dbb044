#pragma once
// The DOS console services: the key queue with DOS codes, delays, the speaker, the time of day,
// console text, and the text cells (80 x 30 cells of 8 x 16 pixels over the graphics screen) in
// which line input of numbers is echoed.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/backend.h"
#include "dos/surface.h"

namespace dos {

class Crt {
  public:
    static constexpr int kColumns = Surface::kWidth / 8, kRows = Surface::kHeight / 16;

    Crt(Backend& backend, Surface& screen) : backend_(backend), screen_(screen) {}

    // Keys: a plain key gives its CP866 code; an extended key gives 0 and then its scan code. While a
    // code is queued, keyPressed answers without asking the backend, and readKey waits only for an
    // empty queue: no wait sleeps on a key the program already has.
    bool keyPressed();
    std::uint8_t readKey();

    void delay(unsigned ms);
    void sound(unsigned hz) { backend_.tone(hz); }
    void noSound() { backend_.tone(0); }
    TimeOfDay time() { return backend_.timeOfDay(); }

    // Console text (UTF-8); "\n" ends a line.
    void write(std::string_view utf8) { backend_.consoleWrite(utf8); }
    // Waits for a line ended by Enter; what is typed before Enter is neither used nor echoed.
    void skipLine();

    // Text cells: column and row count from 1; the text colour paints echoed characters on black.
    void gotoXY(int column, int row);
    int whereX() const { return column_; }
    int whereY() const { return row_; }
    void textColor(int c) { textColor_ = static_cast<std::uint8_t>(c & 15); }

    // Line input with echo at the cursor: printable characters are appended (at most `maxLength`,
    // by default up to the end of the row), Backspace removes the last one and blanks its cell,
    // Enter ends the line and moves the cursor to the start of the next row. Extended keys are
    // ignored, and so is the second code of an extended key whose 0 was read before the line began.
    std::string readLine(int maxLength = 0);
    // A whole number (blanks around it and one sign allowed), or nothing when the line is not one.
    std::optional<long> readInteger(int maxLength = 0);
    // A real number in decimal notation with an optional exponent, or nothing when the line is not one.
    std::optional<double> readReal(int maxLength = 0);

    [[noreturn]] void halt(int code);

  private:
    struct Code {
        std::uint8_t value;
        bool secondOfExtended;
    };
    void fetch(bool wait);
    void drawCell(int column, int row, std::uint8_t code);

    Backend& backend_;
    Surface& screen_;
    std::deque<Code> queue_;
    std::vector<KeyStroke> arrived_;
    int column_ = 1, row_ = 1;
    std::uint8_t textColor_ = 7;
};

// Number parsing of the line input, apart for tests.
std::optional<long> parseInteger(std::string_view text);
std::optional<double> parseReal(std::string_view text);

} // namespace dos
