// The clipboard's text, as CF_UNICODETEXT: written, read at once, and read for a
// requestor from the message loop. The clipboard is opened for the window given,
// the application window, which owns what the program copies.
#pragma once

#include "vcl/win32/SystemHeaders.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TPeerWindow;

void CopyTextToClipboard(HWND owner, const std::string& utf8);

// The clipboard's text in UTF-8, or nothing where it holds none. A text over
// 16 MB is refused with the beep, as the X11 program refuses it.
std::optional<std::string> ReadClipboardText(HWND owner);

// Reads the text from the loop, as owner gets WM_DELIVER_CLIPBOARD_TEXT, and
// hands it to deliver, under the guard; never once the requestor is gone or a
// newer request has replaced this one.
void RequestClipboardText(HWND owner, const TPeerWindow& requestor,
                          std::function<void(std::string_view utf8)> deliver);
constexpr UINT WM_DELIVER_CLIPBOARD_TEXT = WM_APP + 1;
void DeliverRequestedClipboardText();
