// The application object: title, icon, main form, message loop and error box.
#include "vcl/controls/Application.h"

#include "vcl/controls/ApplicationTitle.h"
#include "vcl/controls/DispatchGuard.h"
#include "vcl/controls/FailureMessage.h"
#include "vcl/controls/Form.h"
#include "vcl/streaming/FormReader.h"
#include "vcl/support/IconDecoder.h"
#include "vcl/controls/MessageBoxText.h"
#include "vcl/controls/MessageForm.h"
#include "vcl/streaming/Resources.h"
#include "vcl/controls/Screen.h"
#include "vcl/toolkit/Toolkit.h"
#include "winapi/CodePage.h"

#include <cstdio>

namespace {

// The last resort of the error box, for a failure with no screen to show it on.
void ReportOnStandardError(const std::string& title, const std::string& cp932Message) noexcept
{
    try {
        const std::string line = title + ": " + MessageBoxText(cp932Message) + "\n";
        std::fputs(line.c_str(), stderr);
    } catch (...) {
        std::fputs("The failure could not be shown.\n", stderr);
    }
}

// The object itself: constructed during static initialisation, before main runs,
// and destroyed after main returns, which frees the forms it owns (shutdown order:
// the loop ends, main returns 0, Form1 and its controls go, then the application).
TApplication TheApplication;

} // namespace

TApplication* Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr), displayTitle_(DefaultApplicationTitle(Toolkit().ExecutablePath()))
{
    SetDispatchGuard([](const std::function<void()>& work) noexcept { Application->Guarded(work); });
    try {
        title_ = winapi::Utf8ToCp932(displayTitle_);
    } catch (const winapi::CodePageError&) {
        // Title() reports it; nothing on the screen needs this form.
    }
}

// Form1 and its controls go first, while the title and the icon they may still
// read are there; then the rest of the application object.
TApplication::~TApplication()
{
    DestroyComponents();
}

void TApplication::ComponentRemoved(const TComponent* component)
{
    if (component == mainFormComponent_) {
        mainForm_ = nullptr;
        mainFormComponent_ = nullptr;
    }
}

const std::string& TApplication::Title() const
{
    if (!title_) {
        throw Exception("The application title has no code page 932 form");
    }
    return *title_;
}

const TIconPicture* TApplication::TIconPicture() const
{
    if (!iconLoaded_) {
        if (const TResource* resource = FindProgramResource("MAINICON", TResourceType::GroupIcon)) {
            icon_ = std::make_unique<::TIconPicture>(DecodeIcon(resource->Data));
        }
        iconLoaded_ = true;
    }
    return icon_.get();
}

void TApplication::ReadFormResource(TForm& form)
{
    if (const TFormClass* formClass = form.FormClass()) {
        Toolkit().OpenDisplay();   // the screen's resolution and the user's locale come with it
        ::ReadFormResource(form, *formClass, Screen->PixelsPerInch());
    }
}

void TApplication::AddForm(TForm* form)
{
    if (mainForm_ != nullptr) {
        return;
    }
    mainForm_ = form;
    mainFormComponent_ = form;
    // The loop's guard, its exit paths, the title and the icon come before the first window.
    PrepareLoop();
    TIconPicture();   // a broken icon fails the main form's creation
    form->OnClosed = [this] { Terminate(); };
    form->HandleNeeded();
}

void TApplication::Run()
{
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();   // AddForm prepared the loop with the main form
    while (!terminated_) {
        HandleMessage();
    }
}

void TApplication::HandleMessage() noexcept
{
    Toolkit().WaitForMessage();   // under the dispatch guard
}

void TApplication::PrepareLoop()
{
    const ::TIconPicture* icon = nullptr;
    try {
        icon = TIconPicture();
    } catch (const Exception&) {
        // The main form's creation reports a broken icon; a message box must not fail for it.
    }
    Toolkit().PrepareLoop([this] { Terminate(); }, displayTitle_, icon);
}

void TApplication::MessageBox(std::string_view text, TMessageBoxIcon icon)
{
    PrepareLoop();
    // The error box is the system's where it has one, as every program's there is.
    if (icon == TMessageBoxIcon::Stop && Toolkit().ShowSystemErrorBox(displayTitle_, MessageBoxText(text))) {
        return;
    }
    TMessageForm box(displayTitle_, text, icon);
    box.ShowModal([this] { return terminated_; });
}

void TApplication::ShowException(const Exception& failure) noexcept
{
    try {
        MessageBox(failure.Message(), TMessageBoxIcon::Stop);
    } catch (...) {
        ReportOnStandardError(displayTitle_, failure.Message());
    }
}

void TApplication::ShowException(std::exception_ptr failure) noexcept
{
    try {
        ShowException(Exception(ErrorBoxText(failure)));
    } catch (...) {
        ReportOnStandardError(displayTitle_, {});
    }
}

void TApplication::HandleException(std::exception_ptr failure) noexcept
{
    try {
        if (std::optional<std::string> message = FailureMessage(failure)) {
            ShowException(Exception(std::move(*message)));
        }
    } catch (...) {
        ReportOnStandardError(displayTitle_, {});
    }
}
