// The character step through code page 932 text, on the lead-byte rule of
// IsDBCSLeadByteEx.
#include "winapi/Cp932Text.h"

#include "winapi/Windows.h"

namespace winapi {

std::size_t Cp932CharLength(std::string_view text, std::size_t index)
{
    const bool lead = IsDBCSLeadByteEx(CP_SHIFTJIS, static_cast<BYTE>(text[index])) != 0;
    return lead && index + 1 < text.size() ? 2 : 1;
}

} // namespace winapi
