// The standard message dialog, which is the program's message box without an icon.
#include "vcl/controls/Dialogs.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/MessageForm.h"

void ShowMessage(std::string_view text)
{
    Application->MessageBox(text, TMessageBoxIcon::None);
}
