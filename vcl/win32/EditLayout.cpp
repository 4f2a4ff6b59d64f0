// The edit control's own answers (EM_POSFROMCHAR, EM_GETRECT), measured on
// past the end and moved from its client area to its window.
#include "vcl/win32/EditLayout.h"

#include "vcl/win32/TextMetrics.h"
#include "vcl/win32/Utf16Offsets.h"
#include "vcl/win32/WideText.h"

namespace {

// The client x at which the character at utf16Offset of the shown text begins;
// past the last one, where that one ends (the edit control tells nothing there).
int EditCharacterX(HWND edit, const TPeerFont& font, std::wstring_view shown, int utf16Offset)
{
    const int length = static_cast<int>(shown.size());
    if (utf16Offset < length || length == 0) {
        const LRESULT point = SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(utf16Offset), 0);
        return point == -1 ? 0 : static_cast<short>(LOWORD(point));
    }
    const int lastStart = IS_LOW_SURROGATE(shown.back()) && length >= 2 ? length - 2 : length - 1;
    const std::string last = Utf8Text(shown.substr(static_cast<std::size_t>(lastStart)));
    return EditCharacterX(edit, font, shown, lastStart) + MeasureTextWidth(font, last);
}

} // namespace

TPoint EditWindowPoint(HWND edit, POINT client)
{
    POINT screen = client;
    ClientToScreen(edit, &screen);
    RECT window{};
    GetWindowRect(edit, &window);
    return {screen.x - window.left, screen.y - window.top};
}

TTextLayout EditLayout(HWND edit, const TPeerFont& font, const std::string& utf8,
                       const std::vector<std::size_t>& byteOffsets)
{
    const TPoint client = EditWindowPoint(edit, POINT{0, 0});
    RECT line{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&line));

    const std::wstring shown = WideText(utf8);
    TTextLayout layout;
    for (const int offset : Utf16Offsets(utf8, byteOffsets)) {
        layout.X.push_back(client.X + EditCharacterX(edit, font, shown, offset));
    }
    layout.Top = client.Y + line.top;
    layout.Height = MeasureText(font, std::string(), 0).H;
    return layout;
}
