// The toolkit's services on the page, and the one toolkit object.
#include "vcl/web/WebToolkit.h"

#include "vcl/web/Dom.h"
#include "vcl/web/MessageLoop.h"
#include "vcl/web/WebPeer.h"

#include <array>

namespace {

std::array<int, 4> FourFrom(void (*read)(int*))
{
    std::array<int, 4> values{};
    read(values.data());
    return values;
}

} // namespace

// The module's script: its file name is the program's.
std::string TWebToolkit::ExecutablePath()
{
    return PageText(vclweb_executable_path);
}

// The page is there before the program starts.
void TWebToolkit::OpenDisplay() {}

// A CSS pixel is a 96th of an inch, whatever the device's pixels.
int TWebToolkit::ScreenPixelsPerInch()
{
    return 96;
}

std::string TWebToolkit::LocaleTimeFormat()
{
    return PageText(vclweb_time_format);
}

// A page has no session to end and no signals; its title is the application's.
void TWebToolkit::PrepareLoop(std::function<void()>, const std::string& applicationTitle, const TIconPicture*)
{
    vclweb_prepare(applicationTitle.data(), Length(applicationTitle));
}

void TWebToolkit::WaitForMessage()
{
    WaitForPageEvent();
}

void TWebToolkit::WakeLoop()
{
    vclweb_wake();
}

void TWebToolkit::Beep()
{
    vclweb_beep();
}

// The browser has no error box of its own.
bool TWebToolkit::ShowSystemErrorBox(const std::string&, const std::string&)
{
    return false;
}

// A page has no PRIMARY selection.
void TWebToolkit::CopyToClipboard(TClipboardKind kind, const std::string& utf8)
{
    if (kind == TClipboardKind::Clipboard) {
        vclweb_copy(utf8.data(), Length(utf8));
    }
}

// A page reads the clipboard only in its paste event, which brings the text to
// the field itself (PasteText): a request outside one delivers nothing.
void TWebToolkit::RequestClipboardText(TClipboardKind, TControlPeer&, std::function<void(std::string_view)>) {}

TWindowPeer* TWebToolkit::ActiveWindow()
{
    return dynamic_cast<TWindowPeer*>(ElementOf(vclweb_active_window()));
}

TRect TWebToolkit::WorkArea()
{
    const std::array<int, 4> area = FourFrom(vclweb_work_area);
    return {area[0], area[1], area[2], area[3]};
}

TSize TWebToolkit::TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth)
{
    std::array<int, 2> size{};
    vclweb_text_extent(font.Name.data(), Length(font.Name), font.PixelHeight, font.Style, utf8.data(), Length(utf8),
                       wrapWidth, size.data());
    return {size[0], size[1]};
}

int TWebToolkit::TextWidth(const TPeerFont& font, const std::string& utf8)
{
    return vclweb_text_width(font.Name.data(), Length(font.Name), font.PixelHeight, font.Style, utf8.data(),
                             Length(utf8));
}

TToolkit& Toolkit()
{
    static TWebToolkit toolkit;
    return toolkit;
}
