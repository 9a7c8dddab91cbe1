#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text is UTF-16 inside the program (std::u16string); these convert at the edges.

// Invalid UTF-8 (stray, overlong or truncated sequences, encoded surrogates)
// becomes U+FFFD, one per offending byte.
std::u16string TextFromUtf8(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string TextToUtf8(std::u16string_view text);

// 8-bit text is Windows-1252: narrow strings in older archives were written in
// that code page, so they are read through it. Its five unassigned bytes map to
// the C1 controls of the same value, as the original system did.
std::u16string TextFromWindows1252(const uint8_t* data, size_t size);
std::u16string TextFromWindows1252(std::string_view bytes);
// Characters that Windows-1252 lacks become '?'.
std::string TextToWindows1252(std::u16string_view text);

// The leading decimal number of a stored setting, read with a point whatever
// the locale (leading blanks and a plus sign allowed); 0 when there is none
// or it is not finite.
double ParseSettingDecimal(std::u16string_view text);
