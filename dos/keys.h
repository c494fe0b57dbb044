#pragma once
// Keys as the DOS keyboard services give them: a plain key is its CP866 code; a cursor, function or
// editing key is "extended" and reaches the program as the code 0 followed by its scan code.
#include <cstdint>

namespace dos {

struct KeyStroke {
    std::uint8_t code = 0; // CP866 code of a plain key, scan code of an extended one
    bool extended = false;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

namespace keys {
inline constexpr KeyStroke plain(std::uint8_t c) {
    return {c, false};
}
inline constexpr KeyStroke Enter{13, false}, Esc{27, false}, Backspace{8, false}, Tab{9, false},
    Space{32, false};
inline constexpr KeyStroke Up{72, true}, Down{80, true}, Left{75, true}, Right{77, true};
inline constexpr KeyStroke Home{71, true}, End{79, true}, PageUp{73, true}, PageDown{81, true};
inline constexpr KeyStroke Insert{82, true}, Delete{83, true};
inline constexpr KeyStroke F1{59, true}, F10{68, true}, F11{133, true}, F12{134, true};
} // namespace keys

} // namespace dos
