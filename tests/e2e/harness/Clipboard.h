// A selection as a user's other program sees it (CLIPBOARD, PRIMARY, or the
// XdndSelection of a drag): read it as UTF8_STRING, or own it with a text and
// serve every request for it while the test waits. Owning it also shows when
// the program under test copies or selects: the harness then loses it.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

class Clipboard {
public:
    explicit Clipboard(XClient& x, const std::string& selection = "CLIPBOARD");

    // Owns the selection with this text from now on, until another client takes it.
    // A long text is served in pieces (INCR).
    void Offer(const std::string& utf8);
    // Every offer ends with this wait, when set: for another client that takes
    // in each new owner's text, such as Wine's clipboard manager.
    void SetSettle(std::function<void()> settle) { settle_ = std::move(settle); }
    // Every request for the owner's text is followed by this, when set: for an
    // owner that answers only once it reads another event, as Wine's does.
    void SetAfterRequest(std::function<void()> afterRequest) { afterRequest_ = std::move(afterRequest); }
    // Whether another client has taken the selection since the last Offer.
    bool Taken() const { return taken_; }
    // How many requests for the offered text (not for TARGETS) were served.
    int TextRequestsServed() const { return textRequestsServed_; }
    // The current owner's text, converted to UTF8_STRING; throws if there is none.
    std::string Read(milliseconds timeout = kDefaultTimeout);

private:
    // A text larger than one piece goes in pieces (INCR), as real owners send
    // long texts: each piece once the requestor has deleted the one before.
    struct IncrementalTransfer {
        Window requestor;
        Atom property;
        Atom type;
        std::size_t sent;
    };

    void Serve(const XSelectionRequestEvent& request);
    bool WriteTarget(Window requestor, Atom property, Atom target);
    void StartIncrementalTransfer(Window requestor, Atom property, Atom type);
    void SendNextPiece(const XPropertyEvent& deleted);

    XClient& x_;
    std::string name_;
    Atom selection_;
    std::string offered_;
    bool taken_ = true;
    int textRequestsServed_ = 0;
    std::vector<IncrementalTransfer> transfers_;
    std::function<void()> settle_;
    std::function<void()> afterRequest_;
};

}  // namespace e2e
