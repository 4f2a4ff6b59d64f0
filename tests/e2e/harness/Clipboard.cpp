// Selection owner and requestor per the ICCCM. As owner it serves long texts in
// pieces (INCR); as requestor it reads short texts only, as the harness never
// reads anything long.
#include "tests/e2e/harness/Clipboard.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <stdexcept>

namespace e2e {
namespace {

// 65536 units of 32 bits are 262144 bytes, the same as one INCR piece.
constexpr long kMaxLongs = 1L << 16;
// The piece size of an INCR transfer, of the order that toolkits use.
constexpr std::size_t kPieceBytes = 256 * 1024;

}  // namespace

Clipboard::Clipboard(XClient& x, const std::string& selection)
    : x_(x), name_(selection), selection_(x.Intern(selection))
{
    // Every PropertyDelete on the connection is passed on; SendNextPiece ignores any deletion that
    // belongs to no transfer.
    x_.AddListener([this](const XEvent& event) {
        if (event.type == SelectionClear && event.xselectionclear.selection == selection_) {
            taken_ = true;
        } else if (event.type == SelectionRequest && event.xselectionrequest.selection == selection_) {
            Serve(event.xselectionrequest);
        } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
            SendNextPiece(event.xproperty);
        }
    });
}

void Clipboard::Offer(const std::string& utf8)
{
    offered_ = utf8;
    transfers_.clear();   // pieces of the text before are never sent again
    // The owner is read back because XSetSelectionOwner reports no failure itself; taken_ is reset
    // only once ownership is confirmed.
    XSetSelectionOwner(x_.Dpy(), selection_, x_.OwnWindow(), CurrentTime);
    if (XGetSelectionOwner(x_.Dpy(), selection_) != x_.OwnWindow()) {
        throw std::runtime_error("the harness could not take " + name_);
    }
    taken_ = false;
    if (settle_) {
        settle_();
    }
}

// Returns false for a target it cannot supply, which makes Serve refuse the request with property
// None.
bool Clipboard::WriteTarget(Window requestor, Atom property, Atom target)
{
    Atom utf8 = x_.Intern("UTF8_STRING");
    Atom targets = x_.Intern("TARGETS");
    // The media type that a drag names its text by, to a target that picks it
    // from the drag's own list: CLIPBOARD's readers are not offered it.
    Atom plainText = x_.Intern("text/plain;charset=utf-8");
    if (target == targets) {
        // The TARGETS list names four atoms; the drag media type is served but never listed.
        Atom offered[] = {targets, utf8, XA_STRING, x_.Intern("TEXT")};
        XChangeProperty(x_.Dpy(), requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(offered), 4);
        return true;
    }
    if (target == utf8 || target == plainText || target == XA_STRING || target == x_.Intern("TEXT")) {
        // STRING and the drag media type keep their own type; UTF8_STRING and TEXT get
        // UTF8_STRING.
        Atom type = target == XA_STRING || target == plainText ? target : utf8;
        ++textRequestsServed_;
        // A text of exactly 262144 bytes still goes in one property; one byte more starts INCR.
        if (offered_.size() > kPieceBytes) {
            StartIncrementalTransfer(requestor, property, type);
            return true;
        }
        XChangeProperty(x_.Dpy(), requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered_.data()), static_cast<int>(offered_.size()));
        return true;
    }
    return false;
}

// The requestor's window is watched for deletions so that SendNextPiece hears them. The INCR
// property holds the total size, and the requestor's deletion of it asks for the first piece.
void Clipboard::StartIncrementalTransfer(Window requestor, Atom property, Atom type)
{
    XSelectInput(x_.Dpy(), requestor, PropertyChangeMask);
    long size = static_cast<long>(offered_.size());
    XChangeProperty(x_.Dpy(), requestor, property, x_.Intern("INCR"), 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&size), 1);
    transfers_.push_back({requestor, property, type, 0});
}

// Every deletion of the property asks for the next piece; an empty piece ends it.
void Clipboard::SendNextPiece(const XPropertyEvent& deleted)
{
    auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const IncrementalTransfer& t) {
        return t.requestor == deleted.window && t.property == deleted.atom;
    });
    if (transfer == transfers_.end()) {
        return;
    }
    // The offset is clamped to the text's size. For a 600000-byte text the pieces are 262144,
    // 262144 and 75712 bytes; the fourth deletion sends 0 bytes, which ends the transfer and drops
    // its entry.
    const std::size_t length = std::min(kPieceBytes, offered_.size() - std::min(transfer->sent, offered_.size()));
    XChangeProperty(x_.Dpy(), transfer->requestor, transfer->property, transfer->type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered_.data() + transfer->sent), static_cast<int>(length));
    XFlush(x_.Dpy());
    transfer->sent += length;
    if (length == 0) {
        transfers_.erase(transfer);
    }
}

// Once another client has taken the selection, every request is refused.
void Clipboard::Serve(const XSelectionRequestEvent& request)
{
    // An obsolete requestor names no property: the target then names it.
    Atom property = request.property != None ? request.property : request.target;
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = !taken_ && WriteTarget(request.requestor, property, request.target) ? property : None;
    XSendEvent(x_.Dpy(), request.requestor, False, NoEventMask, &reply);
    XFlush(x_.Dpy());
}

std::string Clipboard::Read(milliseconds timeout)
{
    // The reply lands in a property on the harness's own window, named after the selection.
    Atom property = x_.Intern("E2E_" + name_ + "_TEXT");
    XConvertSelection(x_.Dpy(), selection_, x_.Intern("UTF8_STRING"), property, x_.OwnWindow(), CurrentTime);
    if (afterRequest_) {
        afterRequest_();
    }
    XEvent notify = x_.WaitForEvent(
        [&](const XEvent& event) {
            return event.type == SelectionNotify && event.xselection.requestor == x_.OwnWindow() &&
                   event.xselection.selection == selection_;
        },
        "the " + name_ + " owner's reply", timeout);
    if (notify.xselection.property == None) {
        throw std::runtime_error(name_ + " has no owner, or its owner gave no UTF8_STRING");
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Passing True deletes the property as it is read.
    XGetWindowProperty(x_.Dpy(), x_.OwnWindow(), property, 0, kMaxLongs, True, AnyPropertyType, &type, &format,
                       &count, &remaining, &data);
    // Only 8-bit data becomes text; any other format yields an empty string.
    std::string text = data != nullptr && format == 8 ? std::string(reinterpret_cast<char*>(data), count) : "";
    if (data != nullptr) {
        XFree(data);
    }
    // An INCR reply carries 32-bit data, so the text above is empty; the INCR type turns it into
    // an error.
    if (type == x_.Intern("INCR")) {
        throw std::runtime_error("the " + name_ + " owner sent its text in pieces (INCR), which the harness does not read");
    }
    return text;
}

}  // namespace e2e
