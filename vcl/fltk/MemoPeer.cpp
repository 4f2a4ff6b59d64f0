// TMemo over an FLTK text display with a buffer of its own.
#include "vcl/controls/Memo.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

namespace {

// Constructed before the display and destroyed after it, which keeps a pointer to it.
struct TOwnedBuffer {
    Fl_Text_Buffer Buffer;
};

class TTextDisplay : private TOwnedBuffer, public TWidgetPeer<Fl_Text_Display, TMemoPeer> {
public:
    explicit TTextDisplay(TMemo& memo) : TWidgetPeer(memo, 0, 0, 0, 0)
    {
        end();
        box(FL_DOWN_BOX);
        // Before the buffer, whose layout measures the text: no other font gets loaded.
        SetFont(memo.PeerFont());
        buffer(&Buffer);
        visible_focus(0);   // nothing to edit, so nothing to focus
    }

    void SetFont(const TPeerFont& font) override
    {
        textfont(FaceOf(font));
        textsize(font.PixelHeight);
        textcolor(ColorOf(font.Color));
        redraw();
    }
    void SetText(const std::string& utf8) override { Buffer.text(utf8.c_str()); }
    void SetWordWrap(bool wordWrap) override
    {
        wrap_mode(wordWrap ? Fl_Text_Display::WRAP_AT_BOUNDS : Fl_Text_Display::WRAP_NONE, 0);
    }
    // The toolkit shows a scroll bar where the text needs one; without, none.
    void SetScrollBars(bool scrollBars) override { scrollbar_width(scrollBars ? Fl::scrollbar_size() : 0); }
};

} // namespace

TPeerPtr<TMemoPeer> TFltkToolkit::CreateMemoPeer(TMemo& memo, TControlPeer& parent)
{
    return MakePeer<TTextDisplay>(&parent, memo);
}
