// The selections' requestor: one request at a time, answered to the requestor's
// window and picked out of FLTK's events by a system event handler.
#include "vcl/fltk/ClipboardText.h"

#include "vcl/controls/DispatchGuard.h"
#include "vcl/fltk/Display.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <X11/Xatom.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::size_t MaxTextBytes = 16 * 1024 * 1024;
constexpr long PieceLongs = 64 * 1024;   // a read of 256 KB at a time

struct TRequest {
    Window window;   // the requestor's top-level window, which gets the reply
    Atom selection;
    Atom target;
    bool incremental = false;
    std::string text;
    std::unique_ptr<Fl_Widget_Tracker> requestor;
    std::function<void(std::string_view)> deliver;
};

std::optional<TRequest> pending;

Atom Intern(const char* name)
{
    return XInternAtom(fl_display, name, False);
}

Atom ReplyProperty()
{
    static const Atom property = Intern("HEX2ASCII_CLIPBOARD");
    return property;
}

void Convert(Atom target)
{
    XConvertSelection(fl_display, pending->selection, target, ReplyProperty(), pending->window, fl_event_time);
    XFlush(fl_display);
}

// Latin-1, as an owner without UTF8_STRING sends its text, in UTF-8.
std::string Latin1ToUtf8(std::string_view latin1)
{
    std::string utf8;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// Reads the reply property whole, in reads of a bounded size, and deletes it
// (which, in a transfer in pieces, asks the owner for the next). False where
// the text would grow past the limit.
bool TakeProperty(std::string& into, Atom& type)
{
    long offset = 0;
    unsigned long remaining = 0;
    do {
        int format = 0;
        unsigned long count = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(fl_display, pending->window, ReplyProperty(), offset, PieceLongs, False,
                               AnyPropertyType, &type, &format, &count, &remaining, &data) != Success) {
            break;
        }
        const std::size_t bytes = count * static_cast<std::size_t>(format / 8);
        const bool tooLong = format == 8 && into.size() + bytes + remaining > MaxTextBytes;
        if (format == 8 && !tooLong) {
            into.append(reinterpret_cast<const char*>(data), bytes);
        }
        if (data != nullptr) {
            XFree(data);
        }
        if (tooLong) {
            XDeleteProperty(fl_display, pending->window, ReplyProperty());
            return false;
        }
        offset += static_cast<long>(bytes / 4);
    } while (remaining > 0);
    XDeleteProperty(fl_display, pending->window, ReplyProperty());
    return true;
}

void Finish(bool delivered)
{
    TRequest request = std::move(*pending);
    pending.reset();
    if (!delivered || request.requestor->deleted()) {
        return;
    }
    const std::string utf8 = request.target == XA_STRING ? Latin1ToUtf8(request.text) : std::move(request.text);
    request.deliver(utf8);
}

void Refuse()
{
    pending.reset();
    Beep();
}

void OnSelectionNotify(const XSelectionEvent& reply)
{
    if (reply.property == None) {
        if (pending->target != XA_STRING) {
            pending->target = XA_STRING;   // an owner of plain text only
            Convert(XA_STRING);
        } else {
            Finish(false);
        }
        return;
    }
    std::string first;
    Atom type = None;
    if (!TakeProperty(first, type)) {
        Refuse();
    } else if (type == Intern("INCR")) {
        pending->incremental = true;   // TakeProperty's deletion has asked for the first piece
    } else {
        pending->text = std::move(first);
        Finish(true);
    }
}

// Each new piece is read and deleted; an empty one ends the text.
void OnPieceArrived()
{
    std::string piece;
    Atom type = None;
    if (!TakeProperty(piece, type) || pending->text.size() + piece.size() > MaxTextBytes) {
        Refuse();
    } else if (piece.empty()) {
        Finish(true);
    } else {
        pending->text += piece;
    }
}

// Only the reply and the pieces for the pending request are the requestor's;
// every other event of the window is FLTK's, its replies to its own requests
// (which ask for other targets) among them.
int HandleReplyEvent(void* event, void*)
{
    const XEvent& x = *static_cast<const XEvent*>(event);
    if (!pending || x.xany.window != pending->window) {
        return 0;
    }
    const bool reply = x.type == SelectionNotify && x.xselection.selection == pending->selection
                       && x.xselection.target == pending->target;
    const bool piece = x.type == PropertyNotify && x.xproperty.atom == ReplyProperty()
                       && x.xproperty.state == PropertyNewValue && pending->incremental;
    if (!reply && !piece) {
        return 0;
    }
    Guarded([&] {
        if (reply) {
            OnSelectionNotify(x.xselection);
        } else {
            OnPieceArrived();
        }
    });
    return 1;
}

} // namespace

void RequestClipboardText(TClipboardKind kind, Fl_Widget& requestor,
                          std::function<void(std::string_view utf8)> deliver)
{
    [[maybe_unused]] static const bool installed = [] {
        Fl::add_system_handler(HandleReplyEvent, nullptr);
        return true;
    }();
    Fl_Window* window = requestor.top_window();
    if (window == nullptr || !window->shown()) {
        return;
    }
    if (pending) {
        XDeleteProperty(fl_display, pending->window, ReplyProperty());   // the older request is dropped
    }
    pending.emplace();
    pending->window = fl_xid(window);
    pending->selection = kind == TClipboardKind::Clipboard ? Intern("CLIPBOARD") : XA_PRIMARY;
    pending->target = Intern("UTF8_STRING");
    pending->requestor = std::make_unique<Fl_Widget_Tracker>(&requestor);
    pending->deliver = std::move(deliver);
    Convert(pending->target);
}
