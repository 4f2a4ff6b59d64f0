// TEdit over the system's edit control, which edits itself; read-only it still
// takes the focus and lets its text be selected and copied.
#include "vcl/Edit.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/BackEndPeers.h"
#include "vcl/win32/WideText.h"

namespace {

class TEditField final : public TWin32Peer<TEditPeer> {
public:
    TEditField(TEdit& edit, TControlPeer& parent) : TWin32Peer(edit)
    {
        // ES_AUTOHSCROLL: Wine's edit control fails when a character typed would
        // overflow a field without it.
        Subclass(CreateChildWindow(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, parent));
    }

    void SetReadOnly(bool readOnly) override
    {
        readOnly_ = readOnly;
        SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0);
    }

    // The program's own change is no edit of the user's.
    void SetText(const std::string& utf8) override
    {
        settingText_ = true;
        ShowText(utf8);
        settingText_ = false;
    }

    void Notified(WORD code) override
    {
        auto* edit = static_cast<TEdit*>(Control());
        if (code == EN_CHANGE && edit != nullptr && !settingText_ && !readOnly_) {
            edit->TextEdited(Text());
        }
    }

private:
    std::string Text() const
    {
        const int length = GetWindowTextLengthW(Handle());
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
        return Utf8Text(text);
    }

    bool readOnly_ = false;
    bool settingText_ = false;
};

} // namespace

TPeerPtr<TEditPeer> MakeEditPeer(TEdit& edit, TControlPeer& parent)
{
    return TPeerPtr<TEditPeer>(new TEditField(edit, parent));
}
