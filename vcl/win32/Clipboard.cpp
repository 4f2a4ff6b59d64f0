// The clipboard through the system's clipboard functions, opened for the
// application window, and the one pending request for its text.
#include "vcl/win32/Clipboard.h"

#include "vcl/win32/ApplicationWindow.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/WideText.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t MaxTextBytes = 16 * 1024 * 1024;

struct TRequest {
    const TPeerWindow* requestor = nullptr;
    std::function<void(std::string_view)> deliver;
};

TRequest pending;

// Another program (a clipboard manager, Wine's own X11 bridge) opens the
// clipboard for a moment after every change: a copy right after a copy finds it
// open. The system tells no one when it is closed again, so a few short tries.
bool OpenForApplication()
{
    constexpr int Tries = 10;
    constexpr DWORD Pause = 10;   // milliseconds
    for (int attempt = 1; attempt < Tries; ++attempt) {
        if (OpenClipboard(ApplicationWindow()) != 0) {
            return true;
        }
        Sleep(Pause);
    }
    return OpenClipboard(ApplicationWindow()) != 0;
}

// Opens the clipboard for as long as the object lives, where another program does not hold it.
class TOpenClipboard {
public:
    TOpenClipboard() : open_(OpenForApplication()) {}
    ~TOpenClipboard()
    {
        if (open_) {
            CloseClipboard();
        }
    }
    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool open_;
};

// The text of a global memory block of UTF-16, up to its terminating zero.
std::wstring_view WideTextOf(HGLOBAL memory, const void* locked)
{
    const auto* text = static_cast<const wchar_t*>(locked);
    const std::size_t capacity = GlobalSize(memory) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && text[length] != L'\0') {
        ++length;
    }
    return {text, length};
}

std::size_t Utf8Length(std::wstring_view text)
{
    const int size = static_cast<int>(text.size());
    return static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr));
}

} // namespace

void CopyTextToClipboard(const std::string& utf8)
{
    const std::wstring text = WideText(utf8);
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    const TOpenClipboard clipboard;
    if (!clipboard.IsOpen() || !EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);   // the clipboard did not take it
    }
}

std::optional<std::string> ReadClipboardText()
{
    const TOpenClipboard clipboard;
    HGLOBAL memory = clipboard.IsOpen() ? GetClipboardData(CF_UNICODETEXT) : nullptr;
    const void* locked = memory != nullptr ? GlobalLock(memory) : nullptr;
    if (locked == nullptr) {
        return std::nullopt;
    }
    const std::wstring_view text = WideTextOf(memory, locked);
    std::optional<std::string> utf8;
    if (Utf8Length(text) <= MaxTextBytes) {
        utf8 = Utf8Text(text);
    }
    GlobalUnlock(memory);
    if (!utf8) {
        MessageBeep(MB_OK);
    }
    return utf8;
}

void RequestClipboardText(TPeerWindow& requestor, std::function<void(std::string_view utf8)> deliver)
{
    pending = {&requestor, std::move(deliver)};
    PostMessageW(ApplicationWindow(), WM_DELIVER_CLIPBOARD_TEXT, 0, 0);
}

void DeliverRequestedClipboardText()
{
    TRequest request = std::exchange(pending, {});
    if (request.requestor == nullptr || request.requestor->Control() == nullptr) {
        return;
    }
    if (const std::optional<std::string> text = ReadClipboardText()) {
        request.deliver(*text);
    }
}

void ClipboardRequestorGone(const TPeerWindow& requestor)
{
    if (pending.requestor == &requestor) {
        pending = {};
    }
}
