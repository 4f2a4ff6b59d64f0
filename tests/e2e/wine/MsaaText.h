// The texts that the tests' MSAA helpers read, as UTF-8: what a call gave in
// UTF-16, freed once taken.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

inline std::string Utf8(const wchar_t* wide, int size)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// A text that a call gave, freed; empty where it gave none.
inline std::string Taken(HRESULT result, BSTR text)
{
    std::string utf8 = SUCCEEDED(result) && text != nullptr ? Utf8(text, static_cast<int>(SysStringLen(text))) : "";
    SysFreeString(text);
    return utf8;
}
