// The program's one modal message box. The standard message dialog and the
// error box are both this box: a text, the application title as caption, one
// "OK" button, and for the error box the stop icon.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

enum class TMessageBoxIcon { None, Stop };

// Centred on the screen, sized to its text in the message font, modal for every
// window of the program and transient for the window that was active; when it
// closes, that window is active again. "OK" is both the default and the cancel
// button (Enter, Escape, a click, the close box); Ctrl+C copies the text.
class TMessageBox {
public:
    // caption in UTF-8, text in code page 932. Opens the display if need be
    // (throws Exception where none can be opened); the loop it runs stands on
    // what PrepareMessageLoop installs.
    TMessageBox(std::string_view caption, std::string_view text, TMessageBoxIcon icon);
    ~TMessageBox();
    TMessageBox(const TMessageBox&) = delete;
    TMessageBox& operator=(const TMessageBox&) = delete;

    // Shows the box and returns once the user has closed it, or as soon as
    // abandoned() (asked after every message) says the box is no longer wanted.
    void ShowModal(const std::function<bool()>& abandoned);

private:
    class TPeer;
    std::unique_ptr<TPeer> peer_;
};

// The text as a message box shows it: UTF-8, with "〓" standing for each
// character that has no counterpart, so that even a broken message is shown.
std::string MessageBoxText(std::string_view cp932);
