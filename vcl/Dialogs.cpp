// The standard message dialog, which is the program's message box without an icon.
#include "vcl/Dialogs.h"

#include "vcl/Application.h"
#include "vcl/MessageBox.h"

void ShowMessage(std::string_view text)
{
    TMessageBox box(Application->DisplayTitle(), text, TMessageBoxIcon::None);
    box.ShowModal();
}
