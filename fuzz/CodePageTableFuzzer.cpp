// Fuzz target of the browser's code page 932 converter: on any bytes, read as code
// page 932 or as UTF-8, it gives what glibc's iconv gives, the same text or the
// same error.
#include "winapi/CodePage.h"
#include "winapi/CodePageTable.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string OutcomeOf(std::string (*convert)(std::string_view), std::string_view input)
{
    try {
        return "text " + convert(input);
    } catch (const winapi::CodePageError& error) {
        return std::string("error ") + error.what();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (OutcomeOf(winapi::table::Cp932ToUtf8, input) != OutcomeOf(winapi::Cp932ToUtf8, input) ||
        OutcomeOf(winapi::table::Utf8ToCp932, input) != OutcomeOf(winapi::Utf8ToCp932, input)) {
        std::abort();
    }
    return 0;
}
