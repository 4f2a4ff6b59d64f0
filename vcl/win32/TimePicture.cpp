// Reads a Windows time picture, one element after the other.
#include "vcl/win32/TimePicture.h"

namespace {

// The conversion that a run of one picture letter stands for, or none.
const char* ConversionOf(char letter)
{
    switch (letter) {
    case 'h': return "%I";
    case 'H': return "%H";
    case 'm': return "%M";
    case 's': return "%S";
    case 't': return "%p";
    default: return nullptr;
    }
}

void AppendLiteral(std::string& out, char c)
{
    out += c;
    if (c == '%') {
        out += '%';
    }
}

} // namespace

std::string StrftimeOfTimePicture(std::string_view picture)
{
    std::string format;
    bool quoted = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        const char* conversion = quoted ? nullptr : ConversionOf(c);
        if (conversion == nullptr) {
            AppendLiteral(format, c);
            continue;
        }
        format += conversion;
        while (i + 1 < picture.size() && picture[i + 1] == c) {
            ++i;   // "HH" is one hour, as "H" is
        }
    }
    return format;
}
