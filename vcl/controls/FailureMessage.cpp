// Sorts an escaped failure into the text that the error box shows for it.
#include "vcl/controls/FailureMessage.h"

#include "vcl/support/SysUtils.h"

#include <new>
#include <string_view>

namespace {

// "メモリが不足しています" in code page 932, written out so that showing it needs no
// conversion while memory is short.
constexpr std::string_view OutOfMemoryMessage =
    "\x83\x81\x83\x82\x83\x8a\x82\xaa\x95\x73\x91\xab\x82\xb5\x82\xc4\x82\xa2\x82\xdc\x82\xb7";

} // namespace

std::optional<std::string> FailureMessage(std::exception_ptr failure)
{
    if (!failure) {
        return std::nullopt;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (...) {
        return ErrorBoxText(std::current_exception());
    }
}

std::string ErrorBoxText(std::exception_ptr failure)
{
    if (!failure) {
        return std::string();
    }
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::bad_alloc&) {
        return std::string(OutOfMemoryMessage);
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string();
    }
}
