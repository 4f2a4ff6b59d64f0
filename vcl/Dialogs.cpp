// The standard message dialog, which is the program's message box without an icon.
#include "vcl/Dialogs.h"

#include "vcl/Application.h"
#include "vcl/MessageForm.h"

void ShowMessage(std::string_view text)
{
    Application->MessageBox(text, TMessageBoxIcon::None);
}
