// The default application title, worked out in code page 932 where the name has an
// exact form there (a double-byte character stays one unit), else byte by byte.
#include "vcl/controls/ApplicationTitle.h"

#include "winapi/CodePage.h"
#include "winapi/Cp932Text.h"
#include "winapi/Windows.h"

#include <optional>

namespace {

// How the bytes of a file name divide into characters for the scans.
enum class TUnits { DoubleByte, SingleByte };

std::size_t UnitLength(std::string_view text, std::size_t position, TUnits units)
{
    return units == TUnits::DoubleByte ? winapi::Cp932CharLength(text, position) : 1;
}

// What ends a directory or a drive in a path: "/" everywhere; on Windows also the
// backslash and the colon after a drive letter.
bool EndsDirectory(char byte)
{
#ifdef _WIN32
    return byte == '/' || byte == '\\' || byte == ':';
#else
    return byte == '/';
#endif
}

// The text after the last directory separator, up to its first "."; no byte is
// ever taken from inside a double-byte character (a trail byte may be 0x5C, the
// backslash).
std::string_view TitlePart(std::string_view text, TUnits units)
{
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < text.size(); i += UnitLength(text, i, units)) {
        nameStart = EndsDirectory(text[i]) ? i + 1 : nameStart;
    }
    std::size_t nameEnd = nameStart;
    while (nameEnd < text.size() && text[nameEnd] != '.') {
        nameEnd += UnitLength(text, nameEnd, units);
    }
    return text.substr(nameStart, nameEnd - nameStart);
}

void LowerAsciiBytes(std::string& text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        text[i] = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    }
}

// The first character keeps its case. Lower-casing starts after the whole first
// character rather than at the second byte: a double-byte character's trail byte
// may look like "A" to "Z" (0x83 0x41 is a katakana "a") and must stay untouched.
std::string Title(std::string_view text, TUnits units)
{
    std::string title(TitlePart(text, units));
    if (title.empty()) {
        return title;
    }
    const std::size_t rest = UnitLength(title, 0, units);
    if (units == TUnits::DoubleByte) {
        CharLowerBuffA(title.data() + rest, static_cast<DWORD>(title.size() - rest));
    } else {
        LowerAsciiBytes(title, rest);
    }
    return title;
}

// The code page 932 form of utf8, if it has one that gives back the same characters.
// Some characters only have a look-alike there ("¢" becomes the full-width "￠",
// "¥" becomes "\"): a name with one of them counts as having no form, so that the
// title keeps the name's own characters and is never longer than the name.
std::optional<std::string> InCodePage932(std::string_view utf8)
{
    try {
        std::string cp932 = winapi::Utf8ToCp932(utf8);
        if (winapi::Cp932ToUtf8(cp932) == utf8) {
            return cp932;
        }
    } catch (const winapi::CodePageError&) {
    }
    return std::nullopt;
}

} // namespace

std::string DefaultApplicationTitle(std::string_view executablePath)
{
    if (const std::optional<std::string> cp932 = InCodePage932(executablePath)) {
        return winapi::Cp932ToUtf8(Title(*cp932, TUnits::DoubleByte));
    }
    return Title(executablePath, TUnits::SingleByte);
}
