// The screen object and the scaling of designed lengths to it.
#include "vcl/controls/Screen.h"

#include "vcl/controls/Form.h"
#include "vcl/support/MulDiv.h"
#include "vcl/toolkit/Toolkit.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int DesignPixelsPerInch = 96;

TScreen TheScreen;

} // namespace

TScreen* Screen = &TheScreen;

int TScreen::PixelsPerInch() const
{
    return Toolkit().ScreenPixelsPerInch();
}

namespace {

// The forms are chained through the forms themselves from a plain pointer, which
// outlives every static object: the application frees its forms after main.
constinit TForm* firstForm = nullptr;

} // namespace

std::vector<TForm*> TScreen::AllForms()
{
    std::vector<TForm*> forms;
    for (TForm* form = firstForm; form != nullptr; form = form->nextForm_) {
        forms.push_back(form);
    }
    return forms;
}

int TScreen::FormCount() const
{
    return static_cast<int>(AllForms().size());
}

TForm* TScreen::Forms(int index) const
{
    return AllForms().at(static_cast<std::size_t>(index));
}

void TScreen::AddForm(TForm* form)
{
    TForm** last = &firstForm;
    while (*last != nullptr) {
        last = &(*last)->nextForm_;
    }
    *last = form;
}

void TScreen::RemoveForm(TForm* form)
{
    for (TForm** link = &firstForm; *link != nullptr; link = &(*link)->nextForm_) {
        if (*link == form) {
            *link = form->nextForm_;
            return;
        }
    }
}

void TScreen::FocusMoved(TForm* activeForm, TWinControl* focusedControl)
{
    // Deactivation first, so that the events come in the order the user saw them.
    for (TForm* form : AllForms()) {
        const std::vector<TForm*> forms = AllForms();
        const bool stillThere = std::find(forms.begin(), forms.end(), form) != forms.end();   // a handler may free one
        if (stillThere && form != activeForm) {
            form->WindowActivated(false);
        }
    }
    if (activeForm != nullptr) {
        activeForm->SetFocusedControl(focusedControl != activeForm ? focusedControl : nullptr);
        activeForm->WindowActivated(true);
    }
}

int ScaleToScreen(int designPixels)
{
    return MulDiv(designPixels, Screen->PixelsPerInch(), DesignPixelsPerInch);
}
