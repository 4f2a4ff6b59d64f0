// TMemo makes no element: the program's memos are hidden, and hold its table.
#include "vcl/controls/Memo.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

namespace {

class TMemoElement final : public TWebPeer<TMemoPeer> {
public:
    TMemoElement(TMemo& memo, TControlPeer& parent) : TWebPeer(memo, TWebKind::None, &parent) {}

    void SetWordWrap(bool) override {}
    void SetScrollBars(bool) override {}
};

} // namespace

TPeerPtr<TMemoPeer> TWebToolkit::CreateMemoPeer(TMemo& memo, TControlPeer& parent)
{
    return TPeerPtr<TMemoPeer>(new TMemoElement(memo, parent));
}
