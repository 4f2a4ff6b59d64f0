// The Win32 peer of each kind of control, made by the toolkit (Win32Toolkit.cpp).
#pragma once

#include "vcl/ControlPeers.h"

// The forward declarations are enough because every factory below takes its control by reference
// only.
class TButton;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TMaskEdit;
class TMemo;
class TPanel;

// Only the form's factory takes no parent peer; each of the others takes the control together with
// its parent's peer.
TPeerPtr<TWindowPeer> MakeFormWindow(TForm& form);
TPeerPtr<TPanelPeer> MakePanelPeer(TPanel& panel, TControlPeer& parent);
TPeerPtr<TLabelPeer> MakeLabelPeer(TLabel& label, TControlPeer& parent);
TPeerPtr<TControlPeer> MakeButtonPeer(TButton& button, TControlPeer& parent);
TPeerPtr<TEditPeer> MakeEditPeer(TEdit& edit, TControlPeer& parent);
TPeerPtr<TMaskEditPeer> MakeMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent);
TPeerPtr<TMemoPeer> MakeMemoPeer(TMemo& memo, TControlPeer& parent);
TPeerPtr<TControlPeer> MakeStopSignPeer(TImage& image, TControlPeer& parent);
