// The message box's layout arithmetic, on the design's 96 dpi lengths scaled to
// the screen.
#include "vcl/controls/MessageBoxLayout.h"

#include <algorithm>

namespace {

// Design pixels (96 dpi), scaled to the screen when the box is laid out.
constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// Room beside the caption in the title bar, for the window manager's icon and buttons.
constexpr int TitleBarExtra = 128;

} // namespace

int MessageTextWrapWidth(const TRect& workArea)
{
    return workArea.W / 2;
}

TBoxLayout LayOutMessageBox(const TMessageBoxSizes& sizes, bool withIcon, const TRect& workArea,
                            TScaleToScreen scale)
{
    const int margin = scale(Margin);
    const int iconSize = withIcon ? scale(IconSize) : 0;
    const int contentHeight = std::max(sizes.TextHeight, iconSize);
    const int textLeft = withIcon ? 2 * margin + iconSize : margin;

    TBoxLayout layout;
    layout.Icon = {margin, margin, iconSize, iconSize};
    layout.Text = {textLeft, margin + (contentHeight - sizes.TextHeight) / 2, sizes.TextWidth, sizes.TextHeight};
    layout.Button = {0, 0, scale(ButtonWidth), scale(ButtonHeight)};
    TRect& window = layout.Window;
    const int captionWidth = sizes.CaptionWidth + scale(TitleBarExtra);
    window.W = std::min(std::max({textLeft + sizes.TextWidth + margin, layout.Button.W + 2 * margin, captionWidth}),
                        workArea.W);
    window.H = std::min(3 * margin + contentHeight + layout.Button.H, workArea.H);
    window.X = workArea.X + (workArea.W - window.W) / 2;
    window.Y = workArea.Y + (workArea.H - window.H) / 2;
    layout.Button.X = (window.W - layout.Button.W) / 2;
    layout.Button.Y = window.H - margin - layout.Button.H;
    return layout;
}
