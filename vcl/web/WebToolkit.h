// The toolkit interface over the page's DOM: the back end that the browser's program
// links. Each peer's file makes its own peers; Toolkit() returns the one object.
#pragma once

#include "vcl/toolkit/Toolkit.h"

// The page's toolkit: each service calls the page's functions directly, and Toolkit() returns one
// static instance.
class TWebToolkit final : public TToolkit {
public:
    std::string ExecutablePath() override;
    void OpenDisplay() override;
    // Always 96, since a CSS pixel is a 96th of an inch on any device.
    int ScreenPixelsPerInch() override;
    std::string LocaleTimeFormat() override;

    // Only the title reaches the page; the termination callback and the icon are ignored.
    void PrepareLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                     const TIconPicture* icon) override;
    // Handles one page event per call under the dispatch guard, then reports where the focus is.
    void WaitForMessage() override;

    void Beep() override;
    bool ShowSystemErrorBox(const std::string& captionUtf8, const std::string& textUtf8) override;
    // Copies only for TClipboardKind::Clipboard; other kinds do nothing.
    void CopyToClipboard(TClipboardKind kind, const std::string& utf8) override;
    // Does nothing and never calls deliver; pasted text reaches a field through its Paste event.
    void RequestClipboardText(TClipboardKind kind, TControlPeer& requestor,
                              std::function<void(std::string_view utf8)> deliver) override;

    TWindowPeer* ActiveWindow() override;
    TRect WorkArea() override;
    TSize TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth) override;
    int TextWidth(const TPeerFont& font, const std::string& utf8) override;

    TPeerPtr<TWindowPeer> CreateFormPeer(TForm& form) override;
    TPeerPtr<TPanelPeer> CreatePanelPeer(TPanel& panel, TControlPeer& parent) override;
    TPeerPtr<TLabelPeer> CreateLabelPeer(TLabel& label, TControlPeer& parent) override;
    TPeerPtr<TControlPeer> CreateButtonPeer(TButton& button, TControlPeer& parent) override;
    TPeerPtr<TEditPeer> CreateEditPeer(TEdit& edit, TControlPeer& parent) override;
    TPeerPtr<TMaskEditPeer> CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent) override;
    TPeerPtr<TMemoPeer> CreateMemoPeer(TMemo& memo, TControlPeer& parent) override;
    TPeerPtr<TControlPeer> CreateImagePeer(TImage& image, TControlPeer& parent) override;

private:
    // Has the page queue a Wake event, which the wait answers by running the toolkit's queued
    // calls.
    void WakeLoop() override;
};
