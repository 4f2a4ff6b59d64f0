// Code page 932 <-> UTF-8 where the platform has no table of its own (the browser):
// the one generated from glibc's iconv, so that the page converts as Linux does.
#include "winapi/CodePage.h"
#include "winapi/CodePageTable.h"

namespace winapi {

std::string Cp932ToUtf8(std::string_view cp932)
{
    return table::Cp932ToUtf8(cp932);
}

std::string Utf8ToCp932(std::string_view utf8)
{
    return table::Utf8ToCp932(utf8);
}

} // namespace winapi
