// Choosing the face among the installed fonts, and the cache of the fonts made.
#include "vcl/win32/Fonts.h"

#include "vcl/controls/Font.h"
#include "vcl/win32/WideText.h"

#include <array>
#include <map>
#include <tuple>

namespace {

int CALLBACK CountFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;   // one is enough
}

bool IsInstalled(const std::wstring& face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &CountFace,
                        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// "ＭＳ Ｐゴシック", which the form names, comes with Windows only where the
// Japanese fonts are installed (a Japanese system, or the optional Japanese
// supplemental fonts elsewhere). Without it, the interface font of the system
// draws the Japanese texts: Yu Gothic UI ships with every Windows 10 and 11,
// Meiryo UI with Windows 7 and 8 where Japanese is installed, MS UI Gothic before.
// With none of them the system has no Japanese font of its own: its message
// font draws every text it shows, in its own character set. Asked for a face it
// lacks in the Japanese character set, the font mapper would pick any face that
// has that set, such as one whose blank marks fall outside the field's line.
TFace FallbackFace(const std::wstring& name)
{
    static constexpr std::array<const wchar_t*, 3> fallbacks{L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic"};
    for (const wchar_t* face : fallbacks) {
        if (IsInstalled(face)) {
            return {face};
        }
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return {metrics.lfMessageFont.lfFaceName, metrics.lfMessageFont.lfCharSet};
    }
    return {name};   // the system's font mapper picks one
}

} // namespace

TFace InstalledFace(std::string_view name)
{
    static std::map<std::string, TFace, std::less<>> chosen;
    if (const auto known = chosen.find(name); known != chosen.end()) {
        return known->second;
    }
    const std::wstring wide = WideText(name);
    TFace face = IsInstalled(wide) ? TFace{wide} : FallbackFace(wide);
    chosen.emplace(std::string(name), face);
    return face;
}

HFONT FontOf(const TPeerFont& font)
{
    static std::map<std::tuple<std::string, int, int>, HFONT> made;
    const auto key = std::make_tuple(font.Name, font.PixelHeight, static_cast<int>(font.Style));
    if (const auto known = made.find(key); known != made.end()) {
        return known->second;
    }
    const auto has = [&](TFontStyle style) { return (font.Style & static_cast<TFontStyles>(style)) != 0; };
    // Every text the program shows is Japanese, and the form's fonts say so: the
    // Japanese character set, but for the message font, asked for in its own.
    const TFace face = InstalledFace(font.Name);
    HFONT handle = CreateFontW(-font.PixelHeight, 0, 0, 0, has(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL,
                               has(TFontStyle::fsItalic), has(TFontStyle::fsUnderline),
                               has(TFontStyle::fsStrikeOut), face.Charset, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.Name.c_str());
    made.emplace(key, handle);
    return handle;
}
