// A message made showable, character by character where it must be.
#include "vcl/controls/MessageBoxText.h"

#include "vcl/toolkit/DisplayText.h"
#include "vcl/support/SysUtils.h"
#include "winapi/Cp932Text.h"

namespace {

// "〓", the usual Japanese mark for a character that cannot be shown.
constexpr std::string_view Unshowable = "\xe3\x80\x93";

} // namespace

std::string MessageBoxText(std::string_view cp932)
{
    try {
        return ToDisplayText(cp932);
    } catch (const Exception&) {
        // Converted character by character, so that only what has no counterpart is lost.
    }
    std::string utf8;
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t length = winapi::Cp932CharLength(cp932, i);
        try {
            utf8 += ToDisplayText(cp932.substr(i, length));
            i += length;
        } catch (const Exception&) {
            // Only the byte that cannot start a character is lost: what follows it may be text.
            utf8 += Unshowable;
            i += 1;
        }
    }
    return utf8;
}
