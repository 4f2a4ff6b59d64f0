// Code page 932 <-> UTF-8 on Windows, through the system's own table for code
// page 932, always named, never the ANSI code page: a Windows set to another code
// page converts alike. A byte or character with no counterpart is an error naming
// its offset, never a silent "?".
#include "winapi/CodePage.h"
#include "winapi/CodePageFault.h"
#include "winapi/Utf16.h"

#include <windows.h>

#include <climits>
#include <optional>

namespace winapi {
namespace {

constexpr UINT kCp932 = 932;

// The system's functions count in int.
int LengthOf(std::size_t size)
{
    if (size > INT_MAX) {
        throw CodePageError("a text of " + std::to_string(size) + " bytes is too long to convert");
    }
    return static_cast<int>(size);
}

// The UTF-16 form of cp932, or nothing if some byte has no counterpart.
std::optional<std::wstring> Cp932ToWide(std::string_view cp932)
{
    if (cp932.empty()) {
        return std::wstring();
    }
    const int length = LengthOf(cp932.size());
    const int needed = MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, cp932.data(), length, nullptr, 0);
    if (needed <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    if (MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, cp932.data(), length, wide.data(), needed) != needed) {
        return std::nullopt;
    }
    return wide;
}

// The code page 932 form of wide, or nothing if some character has none: no best
// fit ("¥" would become "\"), a default character put in counts as a failure, and
// so does a form that does not read back as the same text (Wine writes U+F8F0 as
// 0xA0, a byte that it then refuses to read).
std::optional<std::string> WideToCp932(std::wstring_view wide)
{
    if (wide.empty()) {
        return std::string();
    }
    const int length = LengthOf(wide.size());
    BOOL usedDefault = FALSE;
    const int needed =
        WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr, &usedDefault);
    if (needed <= 0 || usedDefault) {
        return std::nullopt;
    }
    std::string cp932(static_cast<std::size_t>(needed), '\0');
    usedDefault = FALSE;
    const int written = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), length, cp932.data(), needed,
                                            nullptr, &usedDefault);
    if (written != needed || usedDefault || Cp932ToWide(cp932) != wide) {
        return std::nullopt;
    }
    return cp932;
}

// The system tells only that a text failed; the first character that fails on its
// own, stepped by the system's own lead bytes, is the one the error names.
[[noreturn]] void ThrowCp932Fault(std::string_view cp932)
{
    for (std::size_t i = 0; i < cp932.size();) {
        const bool lead = IsDBCSLeadByteEx(kCp932, static_cast<BYTE>(cp932[i])) != 0;
        if (lead && i + 1 == cp932.size()) {
            throw CodePageError(DescribeCp932Fault(cp932, i, true));
        }
        const std::size_t length = lead ? 2 : 1;
        if (!Cp932ToWide(cp932.substr(i, length))) {
            throw CodePageError(DescribeCp932Fault(cp932, i, false));
        }
        i += length;
    }
    throw CodePageError("code page 932 text has bytes with no UTF-8 form");
}

// As above, character by character through text that is well-formed UTF-8.
[[noreturn]] void ThrowUtf8Fault(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Step step = StepUtf8(utf8, i);
        if (!WideToCp932(Utf8ToWide(utf8.substr(i, step.length)))) {
            throw CodePageError(DescribeUtf8Fault(utf8, i, false));
        }
        i += step.length;
    }
    throw CodePageError("UTF-8 text has characters with no exact code page 932 form");
}

} // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    const std::optional<std::wstring> wide = Cp932ToWide(cp932);
    if (!wide) {
        ThrowCp932Fault(cp932);
    }
    return WideToUtf8(*wide);
}

std::string Utf8ToCp932(std::string_view utf8)
{
    // Malformed UTF-8 fails here already, with its offset.
    const std::optional<std::string> cp932 = WideToCp932(Utf8ToWide(utf8));
    if (!cp932) {
        ThrowUtf8Fault(utf8);
    }
    return *cp932;
}

} // namespace winapi
