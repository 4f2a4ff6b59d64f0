// Code page 932 <-> UTF-8 for the toolkit, with the class library's failure type.
#include "vcl/toolkit/DisplayText.h"

#include "vcl/support/SysUtils.h"
#include "winapi/CodePage.h"

// Only a CodePageError becomes the class library's Exception, keeping the conversion's message
// after a prefix that tells which direction failed; any other exception passes out unchanged.
std::string ToDisplayText(std::string_view cp932)
{
    try {
        return winapi::Cp932ToUtf8(cp932);
    } catch (const winapi::CodePageError& failure) {
        throw Exception(std::string("A text cannot be shown: ") + failure.what());
    }
}

std::string FromDisplayText(std::string_view utf8)
{
    try {
        return winapi::Utf8ToCp932(utf8);
    } catch (const winapi::CodePageError& failure) {
        throw Exception(std::string("A text cannot be taken in: ") + failure.what());
    }
}
