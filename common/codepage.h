#pragma once
// The two Cyrillic code pages of the suite: Windows-1251 (the window programs' files) and
// DOS 866 (the DOS programs' texts and fonts). Strings in the code are UTF-8.
#include <string>
#include <string_view>

namespace lab {

enum class CodePage { Cp1251, Cp866 };

char32_t toUnicode(CodePage cp, unsigned char byte);
// The byte of `c` in the code page, or -1 when it has none.
int fromUnicode(CodePage cp, char32_t c);

std::string decodeToUtf8(CodePage cp, std::string_view bytes);
// Characters without a place in the code page become `replacement`.
std::string encodeFromUtf8(CodePage cp, std::string_view utf8, char replacement = '?');

} // namespace lab
