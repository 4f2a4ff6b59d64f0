// The application object: its title and icon, the main form, the message loop,
// and the display of failures that escape the program's code.
#pragma once

#include "vcl/controls/Component.h"
#include "vcl/support/SysUtils.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class TForm;
struct TIconPicture;
enum class TMessageBoxIcon;

// One per process, created before main runs and freed after main returns: its
// destructor frees the forms it owns, and with them their controls. It opens no
// display until a form or a message box needs one.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // The title in code page 932. Throws Exception where the executable's file
    // name has no code page 932 form; everything on the screen shows DisplayTitle().
    const std::string& Title() const;
    // The title in UTF-8, as the window manager and the message boxes show it:
    // derived from the executable's file name once, when the object is created.
    const std::string& DisplayTitle() const { return displayTitle_; }
    // The picture of the icon resource "MAINICON", decoded on first use; null
    // where the executable carries no such resource. Throws Exception for a
    // resource that is not a readable icon.
    const ::TIconPicture* TIconPicture() const;

    // No initialisation procedure is installed, so there is nothing to do.
    void Initialize() {}

    // Creates a form owned by the application and builds it from its resource.
    // The reference holds the object while its constructor runs; if construction
    // or building fails, the object is freed, the reference is null again and the
    // failure goes on. The first form becomes the main form and gets its
    // (hidden) window at once.
    template <class T>
    void CreateForm(T*& reference);
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until Terminate().
    void Run();
    // Waits for the next message and handles it, under the guard: a failure
    // anywhere in the toolkit's dispatch, its redraws or its selection delivery
    // goes to the error box, and the caller's loop goes on.
    void HandleMessage() noexcept;
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // A modal message box with the title as caption: the standard message
    // dialog without an icon, the error box with the stop icon (the system's
    // own where the toolkit has one). Returns once it is closed, or once the
    // application is told to terminate.
    void MessageBox(std::string_view text, TMessageBoxIcon icon);

    // The error box: the failure's message under the title, with the stop icon.
    // Where no display can be opened, the message goes to standard error instead.
    void ShowException(const Exception& failure) noexcept;
    // The error box for any failure object, as the entry's guard shows it: sorted
    // as the loop's guards sort failures, but an EAbort shows its message too.
    void ShowException(std::exception_ptr failure) noexcept;
    // What a guard does with a failure that escaped: EAbort is dropped, the rest
    // is shown in the error box.
    void HandleException(std::exception_ptr failure) noexcept;
    // Runs work under a guard: whatever escapes it is handled as above, and the
    // caller goes on. Every place where the class library calls program code
    // while the loop runs goes through here.
    template <class Work>
    void Guarded(Work&& work) noexcept;

protected:
    void ComponentRemoved(const TComponent* component) override;

private:
    // Builds a form that has a form class from that class's resource, on the screen's scale.
    static void ReadFormResource(TForm& form);
    void AddForm(TForm* form);
    // The loop's plumbing, with this object's termination, title and icon.
    void PrepareLoop();

    std::string displayTitle_;
    std::optional<std::string> title_;
    mutable std::unique_ptr<::TIconPicture> icon_;
    mutable bool iconLoaded_ = false;
    TForm* mainForm_ = nullptr;
    // The same object as an owned component: a form freed early is recognised
    // by this address once its TForm part is gone.
    const TComponent* mainFormComponent_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& reference)
{
    static_assert(std::is_base_of_v<TForm, T>, "CreateForm creates forms");
    // The owner frees its components with delete, so the storage comes from the
    // plain operator new that delete returns it to.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned forms are not supported");
    void* storage = ::operator new(sizeof(T));
    reference = static_cast<T*>(storage);
    try {
        reference = ::new (storage) T(this);
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    try {
        ReadFormResource(*reference);
    } catch (...) {
        delete std::exchange(reference, nullptr);
        throw;
    }
    AddForm(reference);
}

template <class Work>
void TApplication::Guarded(Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
        HandleException(std::current_exception());
    }
}
