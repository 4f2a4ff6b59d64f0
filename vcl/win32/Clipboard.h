// The clipboard's text, as CF_UNICODETEXT: written, read at once, and read for a
// requestor from the message loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TPeerWindow;

void CopyTextToClipboard(const std::string& utf8);

// The clipboard's text in UTF-8, or nothing where it holds none. A text over
// 16 MB is refused with the beep, as the X11 program refuses it.
std::optional<std::string> ReadClipboardText();

// Reads the text from the loop and hands it to deliver, under the guard; never
// once the requestor is gone or a newer request has replaced this one.
void RequestClipboardText(TPeerWindow& requestor, std::function<void(std::string_view utf8)> deliver);
// The message the application window gets for it.
void DeliverRequestedClipboardText();
// Called as a peer goes: its request is dropped.
void ClipboardRequestorGone(const TPeerWindow& requestor);
