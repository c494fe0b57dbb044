#pragma once
// Reading of a whole number as the value entry takes it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace coderlab {

// Leading blanks, at most one sign, one or more decimal digits and nothing after them, within the
// signed 32-bit range; anything else gives nothing.
std::optional<std::int32_t> ReadWholeNumber(std::u16string_view text);

} // namespace coderlab
