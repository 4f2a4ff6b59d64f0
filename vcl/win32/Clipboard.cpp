// The clipboard through the system's clipboard functions, and the one pending
// request for its text.
#include "vcl/win32/Clipboard.h"

#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/WideText.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t MaxTextBytes = 16 * 1024 * 1024;

// The requestor is known by its window too: a peer that is gone has left the
// windows' peers, and a window handle is not given again so soon.
struct TRequest {
    HWND owner = nullptr;
    HWND window = nullptr;
    const TPeerWindow* requestor = nullptr;
    std::function<void(std::string_view)> deliver;
};

TRequest pending;

// Another program (a clipboard manager, Wine's own X11 bridge) opens the
// clipboard for a moment after every change: a copy right after a copy finds it
// open. The system tells no one when it is closed again, so a few short tries.
bool OpenFor(HWND owner)
{
    constexpr int Tries = 10;
    constexpr DWORD Pause = 10;   // milliseconds
    for (int attempt = 1; attempt < Tries; ++attempt) {
        if (OpenClipboard(owner) != 0) {
            return true;
        }
        Sleep(Pause);
    }
    return OpenClipboard(owner) != 0;
}

// Opens the clipboard for as long as the object lives, where another program does not hold it.
class TOpenClipboard {
public:
    explicit TOpenClipboard(HWND owner) : open_(OpenFor(owner)) {}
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

void CopyTextToClipboard(HWND owner, const std::string& utf8)
{
    const std::wstring text = WideText(utf8);
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    const TOpenClipboard clipboard(owner);
    if (!clipboard.IsOpen() || !EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);   // the clipboard did not take it
    }
}

std::optional<std::string> ReadClipboardText(HWND owner)
{
    const TOpenClipboard clipboard(owner);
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

void RequestClipboardText(HWND owner, const TPeerWindow& requestor,
                          std::function<void(std::string_view utf8)> deliver)
{
    pending = {owner, requestor.Handle(), &requestor, std::move(deliver)};
    PostMessageW(owner, WM_DELIVER_CLIPBOARD_TEXT, 0, 0);
}

void DeliverRequestedClipboardText()
{
    TRequest request = std::exchange(pending, {});
    const TPeerWindow* requestor = TPeerWindow::Of(request.window);
    if (requestor == nullptr || requestor != request.requestor || requestor->Control() == nullptr) {
        return;
    }
    if (const std::optional<std::string> text = ReadClipboardText(request.owner)) {
        request.deliver(*text);
    }
}
