// The toolkit's side of each control: the abstract peers that a back end
// implements and a control drives. Every text crossing here is UTF-8; positions
// are in the parent's client coordinates (a form's: on the screen).
#pragma once

// A peer draws its control itself (FLTK draws the masked field) or wraps a native
// control that draws itself (a system edit field shown the field's text and
// selection). Events come back as calls of the control's own entry points.

#include "vcl/toolkit/Colors.h"
#include "vcl/controls/Font.h"
#include "vcl/toolkit/Geometry.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A font as a toolkit draws it: the name as the form gives it (the back end picks
// the installed face that stands in for it), the character height in pixels.
struct TPeerFont {
    std::string Name;
    int PixelHeight = 0;
    TRgb Color{0, 0, 0};
    TFontStyles Style = 0;
};

class TControlPeer {
public:
    TControlPeer() = default;
    TControlPeer(const TControlPeer&) = delete;
    TControlPeer& operator=(const TControlPeer&) = delete;

    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFont(const TPeerFont& font) = 0;
    virtual void SetColor(TRgb color) = 0;
    // The caption, or the text of a field.
    virtual void SetText(const std::string& utf8) = 0;
    virtual void SetFocus() = 0;
    virtual void Invalidate() = 0;
    // A container's children, in the order of the focus cycle.
    virtual void ArrangeChildren(std::span<TControlPeer* const> children) = 0;
    // Cuts the peer off from its control and frees it: at once, or where the
    // toolkit may still be inside its event handling, as soon as it is out.
    virtual void Destroy() = 0;

protected:
    virtual ~TControlPeer() = default;
};

struct TPeerDeleter {
    void operator()(TControlPeer* peer) const { peer->Destroy(); }
};
template <class Peer>
using TPeerPtr = std::unique_ptr<Peer, TPeerDeleter>;

// A top-level window. SetBounds gives its place on the screen and its client
// size, which the user cannot change; SetText its title bar's caption. What the
// taskbar and the icon show, the class the window manager groups the windows
// by, and the icon are the application's, which the toolkit was told once.
class TWindowPeer : public TControlPeer {
public:
    // Modal for every other window of the program, and a dialog that offers
    // neither minimise nor maximise; before it is shown.
    virtual void SetModal(bool modal) = 0;
    // Marks the window as belonging to owner (a dialog to its window), best before it is shown.
    virtual void SetOwner(TWindowPeer& owner) = 0;
    // Asks for the shown window to become the active one again.
    virtual void Activate() = 0;
    virtual bool Shown() const = 0;
    // Where the client area's top left corner is on the screen now.
    virtual TPoint ClientOrigin() const = 0;
    // What the window takes on the screen, frame and all, once it is given bounds
    // (as SetBounds takes them), as far as the toolkit can tell before it shows:
    // the frame that the system or the window manager puts round the client area,
    // where the toolkit places it for those bounds.
    virtual TRect FrameBounds(const TRect& bounds) const = 0;
    // The work area of the screen that the window is on.
    virtual TRect WorkArea() const = 0;
};

enum class TPeerBevel { None, Lowered, Raised };

class TPanelPeer : public TControlPeer {
public:
    virtual void SetBevel(TPeerBevel bevel) = 0;
};

class TLabelPeer : public TControlPeer {
public:
    // Wrapped at the label's width, or one line that starts a little inside it.
    virtual void SetWordWrap(bool wordWrap) = 0;
};

// Where a text field draws its one line, in the field's own pixels (from the
// top left corner of its edge): the x of each boundary asked for, as the text
// is scrolled now, and the line's top and height.
struct TTextLayout {
    std::vector<int> X;
    int Top = 0;
    int Height = 0;
};

class TTextFieldPeer : public TControlPeer {
public:
    // byteOffsets: ascending offsets into the UTF-8 text that the field shows,
    // each at the start of a character or at the end.
    virtual TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const = 0;
};

// A field that edits its own text; its caret and selection come back to the
// control as offsets into the UTF-8 text it shows.
class TEditPeer : public TTextFieldPeer {
public:
    virtual void SetReadOnly(bool readOnly) = 0;
    // Selects from anchor to caret (equal: no selection), byte offsets as LayOut's.
    virtual void Select(std::size_t anchor, std::size_t caret) = 0;
};

// What a masked field shows: its text, where each of its positions begins in
// that text (Length() + 1 byte offsets; a position inside a double-byte
// character begins where the character does), its selection and its caret.
struct TMaskEditView {
    std::string Utf8;
    std::vector<std::size_t> Boundaries;
    int SelStart = 0;
    int SelLength = 0;
    int Caret = 0;
    bool AllSelected = false;
    // A selection that the user made, not just the caret's own position.
    bool Extended = false;
};

class TMaskEditPeer : public TTextFieldPeer {
public:
    virtual void ShowView(const TMaskEditView& view) = 0;
    // How wide the line of text may be inside the field's edge and margins, at
    // its bounds now, with font (a system's edit control sets its margins by
    // the font, so this may show font on the field until SetFont comes).
    virtual int TextAreaWidth(const TPeerFont& font) = 0;
};

class TMemoPeer : public TControlPeer {
public:
    virtual void SetWordWrap(bool wordWrap) = 0;
    virtual void SetScrollBars(bool scrollBars) = 0;
};
