// Choosing the face among the installed fonts, and the cache of the fonts made.
#include "vcl/win32/Fonts.h"

#include "vcl/Font.h"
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
std::wstring FallbackFace(const std::wstring& name)
{
    static constexpr std::array<const wchar_t*, 3> fallbacks{L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic"};
    for (const wchar_t* face : fallbacks) {
        if (IsInstalled(face)) {
            return face;
        }
    }
    return name;   // the system's font mapper picks one
}

} // namespace

std::wstring InstalledFace(std::string_view name)
{
    static std::map<std::string, std::wstring, std::less<>> chosen;
    if (const auto known = chosen.find(name); known != chosen.end()) {
        return known->second;
    }
    const std::wstring wide = WideText(name);
    std::wstring face = IsInstalled(wide) ? wide : FallbackFace(wide);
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
    // Every text the program shows is Japanese, and the form's fonts say so.
    HFONT handle = CreateFontW(-font.PixelHeight, 0, 0, 0, has(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL,
                               has(TFontStyle::fsItalic), has(TFontStyle::fsUnderline),
                               has(TFontStyle::fsStrikeOut), SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               InstalledFace(font.Name).c_str());
    made.emplace(key, handle);
    return handle;
}
