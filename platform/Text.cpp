/*
 * Converts text between UTF-16 and UTF-8 or Windows-1252, and reads decimal numbers from settings.
 * Bad input does not stop a conversion: each converter puts a replacement character in its place
 * and goes on. Both Windows-1252 directions share one table, so every byte survives the trip to
 * UTF-16 and back.
 */
#include "platform/Text.h"

#include <charconv>
#include <cmath>

namespace
{

constexpr char16_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The caller must have replaced lone surrogates already, as nothing is checked here. U+20AC takes
// the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::u16string TextFromUtf8(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes, the longest
    // turning four bytes into two units.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size())
    {
        auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80)
        {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        size_t extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        // C0 and C1 could only begin overlong forms, and F5 upwards only values past U+10FFFF.
        // Like stray continuation bytes, they match no branch and leave extra at 0, which marks
        // them invalid below.
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            extra = 1;
            c = lead & 0x1F;
            minimum = 0x80;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            extra = 2;
            c = lead & 0x0F;
            minimum = 0x800;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            extra = 3;
            c = lead & 0x07;
            minimum = 0x10000;
        }
        // The lead byte and its extra bytes must all lie within the input, so the loop below
        // cannot read past the end.
        bool valid = extra != 0 && utf8.size() - i > extra;
        for (size_t k = 1; valid && k <= extra; ++k)
        {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (next & 0x3F);
        }
        // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, below its minimum of
        // 0x800, and F4 90 80 80 to 0x110000.
        if (valid && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            valid = false;
        if (!valid)
        {
            out += kReplacement;
            // Advances by one byte only, so that a good character after a broken sequence is kept:
            // E2 82 41 gives two U+FFFD and then "A".
            ++i;
            continue;
        }
        if (c >= 0x10000)
        {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
        else
            out += static_cast<char16_t>(c);
        i += extra + 1;
    }
    return out;
}

std::string TextToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // The low half is already used; without this step it would be read again as an
            // unpaired surrogate.
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = kReplacement;
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string TextFromWindows1252(const uint8_t* data, size_t size)
{
    std::u16string out(size, u'\0');
    for (size_t i = 0; i < size; ++i)
    {
        uint8_t b = data[i];
        out[i] = (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : static_cast<char16_t>(b);
    }
    return out;
}

std::u16string TextFromWindows1252(std::string_view bytes)
{
    return TextFromWindows1252(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string TextToWindows1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text)
    {
        // Stays '?' when neither test below finds a byte. The loop works on UTF-16 units, so a
        // character stored as a surrogate pair becomes two question marks.
        char byte = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            byte = static_cast<char>(c);
        else
            for (int k = 0; k < 32; ++k)
                if (kHighControls[k] == c)
                {
                    byte = static_cast<char>(0x80 + k);
                    break;
                }
        out += byte;
    }
    return out;
}

double ParseSettingDecimal(std::u16string_view text)
{
    size_t start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    // Skipped by hand because from_chars does not accept a leading plus.
    if (start < text.size() && text[start] == u'+')
        ++start;
    std::string narrow;
    // Stops at the first character beyond ASCII, which ends the number just as a letter would.
    for (size_t i = start; i < text.size() && text[i] < 128; ++i)
        narrow += char(text[i]);
    double number = 0.0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), number);
    // Trailing text is allowed, so "1,5" gives 1. The finite check is needed because from_chars
    // also reads "inf" and "nan".
    if (error != std::errc() || end == narrow.data() || !std::isfinite(number))
        return 0.0;
    return number;
}
