// TMemo: a multi-line text control holding its Lines. It shows them; editing
// by the user is not supported (the program's memos are hidden data holders).
#pragma once

#include "vcl/support/Strings.h"
#include "vcl/controls/WinControl.h"
#include "vcl/streaming/ClassRegistry.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);

    TStrings* Lines() { return &lines_; }
    const TStrings* Lines() const { return &lines_; }

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Memo; }

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    void UpdatePeer() override;
    void UpdatePeerCaption() override;   // shows the lines, where other controls show a caption

private:
    TMemoPeer& MemoPeer() const;

    TStrings lines_;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
};

// Form resources create the class by its name: registered by every file that
// includes this header (once for the whole program), see ClassRegistry.h.
inline const TRegisteredClass RegisteredMemo{"TMemo", &Construct<TMemo>};
