// The peers of a back end, made by functions of these names that each back end
// defines (a program links one), and the part of its toolkit that hands the
// class library's requests for peers to them.
#pragma once

#include "vcl/toolkit/Toolkit.h"

TPeerPtr<TWindowPeer> MakeFormWindow(TForm& form);
TPeerPtr<TPanelPeer> MakePanelPeer(TPanel& panel, TControlPeer& parent);
TPeerPtr<TLabelPeer> MakeLabelPeer(TLabel& label, TControlPeer& parent);
TPeerPtr<TControlPeer> MakeButtonPeer(TButton& button, TControlPeer& parent);
TPeerPtr<TEditPeer> MakeEditPeer(TEdit& edit, TControlPeer& parent);
TPeerPtr<TMaskEditPeer> MakeMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent);
TPeerPtr<TMemoPeer> MakeMemoPeer(TMemo& memo, TControlPeer& parent);
TPeerPtr<TControlPeer> MakeStopSignPeer(TImage& image, TControlPeer& parent);

class TBackEndToolkit : public TToolkit {
public:
    TPeerPtr<TWindowPeer> CreateFormPeer(TForm& form) override { return MakeFormWindow(form); }
    TPeerPtr<TPanelPeer> CreatePanelPeer(TPanel& panel, TControlPeer& parent) override
    {
        return MakePanelPeer(panel, parent);
    }
    TPeerPtr<TLabelPeer> CreateLabelPeer(TLabel& label, TControlPeer& parent) override
    {
        return MakeLabelPeer(label, parent);
    }
    TPeerPtr<TControlPeer> CreateButtonPeer(TButton& button, TControlPeer& parent) override
    {
        return MakeButtonPeer(button, parent);
    }
    TPeerPtr<TEditPeer> CreateEditPeer(TEdit& edit, TControlPeer& parent) override
    {
        return MakeEditPeer(edit, parent);
    }
    TPeerPtr<TMaskEditPeer> CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent) override
    {
        return MakeMaskEditPeer(maskEdit, parent);
    }
    TPeerPtr<TMemoPeer> CreateMemoPeer(TMemo& memo, TControlPeer& parent) override
    {
        return MakeMemoPeer(memo, parent);
    }
    TPeerPtr<TControlPeer> CreateImagePeer(TImage& image, TControlPeer& parent) override
    {
        return MakeStopSignPeer(image, parent);
    }
};
