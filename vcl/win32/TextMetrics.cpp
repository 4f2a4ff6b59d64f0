// Measuring through a memory device context of the screen's resolution.
#include "vcl/win32/TextMetrics.h"

#include "vcl/win32/Fonts.h"
#include "vcl/win32/WideText.h"

#include <algorithm>

namespace {

// A device context with font selected, for as long as the object lives.
class TMeasuringContext {
public:
    explicit TMeasuringContext(const TPeerFont& font) : dc_(CreateCompatibleDC(nullptr))
    {
        previous_ = SelectObject(dc_, FontOf(font));
    }
    ~TMeasuringContext()
    {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    TMeasuringContext(const TMeasuringContext&) = delete;
    TMeasuringContext& operator=(const TMeasuringContext&) = delete;

    HDC Dc() const { return dc_; }
    int LineHeight() const
    {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics.tmHeight;
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace

TSize MeasureText(const TPeerFont& font, const std::string& utf8, int wrapWidth)
{
    const TMeasuringContext context(font);
    const std::wstring text = WideText(utf8);
    RECT rect{0, 0, std::max(wrapWidth, 0), 0};
    // The flags of a static control's text: tabs expanded, "&" shown as it is.
    UINT flags = DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : 0);
    DrawTextW(context.Dc(), text.c_str(), static_cast<int>(text.size()), &rect, flags);
    return {rect.right - rect.left, std::max<int>(rect.bottom - rect.top, context.LineHeight())};
}

int MeasureTextWidth(const TPeerFont& font, const std::string& utf8)
{
    const TMeasuringContext context(font);
    const std::wstring text = WideText(utf8);
    SIZE size{};
    GetTextExtentPoint32W(context.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}
