// Reads the separator after the hour out of a strftime time format.
#include "vcl/support/TimeSeparator.h"

#include <cstddef>

char TimeSeparatorOf(std::string_view timeFormat)
{
    constexpr char fallback = ':';
    // The bound leaves out a '%' in the last byte, which has no conversion letter after it.
    for (std::size_t i = 0; i + 1 < timeFormat.size(); ++i) {
        if (timeFormat[i] != '%') {
            continue;
        }
        std::size_t conversion = i + 1;
        if (timeFormat[conversion] == 'E' || timeFormat[conversion] == 'O') {
            ++conversion;   // a modifier before the conversion letter
        }
        // A format ending in "%E" or "%O" has no letter after its modifier, so the search ends
        // with the fallback.
        if (conversion >= timeFormat.size()) {
            break;
        }
        const char letter = timeFormat[conversion];
        if (letter == 'H' || letter == 'I' || letter == 'k' || letter == 'l') {
            const std::size_t next = conversion + 1;
            if (next == timeFormat.size()) {
                return fallback;
            }
            // For "%H.%M" this gives '.'; for "%H%M" the next byte is '%', for "%H %M" it is a
            // blank, and a byte of 0x80 or more starts a multibyte character, so all three give
            // ':'.
            const auto separator = static_cast<unsigned char>(timeFormat[next]);
            const bool printableAscii = separator > ' ' && separator < 0x80 && separator != '%';
            return printableAscii ? timeFormat[next] : fallback;
        }
        if (letter == 'T' || letter == 'R' || letter == 'r') {
            return fallback;   // formats built on "%H:%M"
        }
        // Moving i onto the letter lets ++i step past it, so "%%H" reads as a literal '%' then
        // 'H', not as an hour.
        i = conversion;
    }
    return fallback;
}
