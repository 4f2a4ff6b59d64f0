// The class library's standard dialogs: only ShowMessage is needed.
#pragma once

#include <string_view>

// The standard message dialog: the text (code page 932) under the application
// title, no icon, one "OK" button; returns when the user has closed it.
void ShowMessage(std::string_view text);
