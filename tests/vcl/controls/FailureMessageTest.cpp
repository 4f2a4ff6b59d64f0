// Tests of how a guard sorts an escaped failure: dropped, or the text of its error box.
#include "vcl/controls/FailureMessage.h"

#include "vcl/streaming/DfmTree.h"
#include "vcl/support/SysUtils.h"
#include "winapi/CodePage.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

// Failure is deduced from the argument's own type, so an EReadError goes into the pointer as an
// EReadError and the guard sees the derived type when it rethrows.
template <class Failure>
std::exception_ptr Thrown(Failure failure)
{
    return std::make_exception_ptr(failure);
}

// Expected is nullopt where FailureMessage must drop the failure and show no box, and otherwise
// the exact text of the box, which may be empty.
struct FailureCase {
    const char* Name;
    std::exception_ptr Failure;
    std::optional<std::string> Expected;
};

TEST(FailureMessage, SortsEachKindOfFailure)
{
    // The derived row builds its expected text from a second, equal EReadError, so the row holds
    // whatever Message() makes of the file, line and text.
    const FailureCase cases[] = {
        {"Exception gives its message", Thrown(Exception("\x95\xcf\x8a\xb7 failed")), "\x95\xcf\x8a\xb7 failed"},
        {"a derived Exception gives its message", Thrown(EReadError("Unit1.dfm", 3, "unknown property 'Foo'")),
         EReadError("Unit1.dfm", 3, "unknown property 'Foo'").Message()},
        {"an empty Exception gives an empty text", Thrown(Exception("")), ""},
        {"EAbort is dropped", Thrown(EAbort("never shown")), std::nullopt},
        {"exhausted memory says so", Thrown(std::bad_alloc()), winapi::Utf8ToCp932("メモリが不足しています")},
        {"another std::exception gives what()", Thrown(std::runtime_error("iconv failed")), "iconv failed"},
        {"anything else gives an empty text", Thrown(42), ""},
        {"no failure shows nothing", nullptr, std::nullopt},
    };
    for (const FailureCase& c : cases) {
        EXPECT_EQ(FailureMessage(c.Failure), c.Expected) << c.Name;
        // The entry's guard shows what the loop's guard shows, and EAbort's message too.
        const std::string entryText = c.Failure == nullptr ? "" : c.Expected.value_or("never shown");
        // ErrorBoxText gives "" for the nullptr row and "never shown" for the EAbort row; every
        // other row expects the same text from both functions.
        EXPECT_EQ(ErrorBoxText(c.Failure), entryText) << c.Name;
    }
}

} // namespace
