// Random keys, clicks and pastes against the real program from a printed seed,
// checking at intervals that it answers, its output is valid and no error box showed.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/harness/Utf8.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// HEX2ASCII_RANDOM_SEED and HEX2ASCII_RANDOM_EVENTS replay or lengthen a run.
constexpr std::uint32_t kDefaultSeed = 20261216;
constexpr unsigned long kDefaultEventCount = 5000;
// Events go out back to back; the test waits for the program only this often.
constexpr unsigned long kEventsPerSync = 10;
constexpr unsigned long kEventsPerCheck = 100;

const std::string kApplicationTitle = "hex2ascii";
const std::string kMissingCharacterMessage = "どこか一文字不足";
const std::string kMark = "■";
// Thirteen cells, each at most one character of two bytes in code page 932.
constexpr std::size_t kLongestOutputBytes = 26;
// "Ａ変換■あ" and the like: characters a user may have on the clipboard but that no cell takes.
const std::u32string kOtherCharacters = U"Ａ変換■あ＿：　\t\n";
constexpr char32_t kFirstHalfWidthKatakana = U'\uff61';
constexpr char32_t kLastHalfWidthKatakana = U'\uff9f';
// The message box's button, in design pixels from its bottom (margin 12, height 25).
constexpr int kBoxButtonCentreFromBottom = 12 + 25 / 2;

unsigned long NumberFromEnvironment(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    if (*end != '\0') {
        throw std::invalid_argument(std::string(name) + " must be a decimal number, not '" + text + "'");
    }
    return value;
}

std::string EncodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}

// What the output field may hold: each character printable ASCII (one byte in
// code page 932) or the mark (two bytes), 26 bytes at most. Empty when valid.
std::string OutputFault(const std::string& utf8)
{
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (utf8.compare(i, kMark.size(), kMark) == 0) {
            bytes += 2;
            i += kMark.size();
        } else if (utf8[i] >= 0x20 && utf8[i] <= 0x7e) {
            bytes += 1;
            i += 1;
        } else {
            return "a character that is neither printable ASCII nor the mark at byte " + std::to_string(i);
        }
    }
    return bytes <= kLongestOutputBytes ? "" : std::to_string(bytes) + " bytes in code page 932";
}

// What a cell position may hold: empty (read as a space), a letter or digit, a half-width katakana.
bool CellCharacterAllowed(char32_t c)
{
    bool asciiAlnum = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    bool katakana = c >= U'\uff66' && c <= kLastHalfWidthKatakana;
    return c == U' ' || asciiAlnum || katakana;
}

// The thirteen cells of the field, each two allowed characters. Empty when valid.
std::string FieldFault(const std::vector<std::string>& cells)
{
    if (cells.size() != kCellCount) {
        return std::to_string(cells.size()) + " cells";
    }
    for (const std::string& cell : cells) {
        std::u32string characters = DecodeUtf8(cell);
        bool allowed = characters.size() == 2 && CellCharacterAllowed(characters[0]) &&
                       CellCharacterAllowed(characters[1]);
        if (!allowed) {
            return "the cell '" + cell + "'";
        }
    }
    return "";
}

// The random user: one action at a time, drawn from a weighted table.
class RandomUser {
public:
    RandomUser(Desktop& desktop, ProgramUnderTest& program, std::uint32_t seed)
        : desktop_(desktop), program_(program), random_(seed)
    {
    }

    void ActOnce()
    {
        std::discrete_distribution<std::size_t> pick(Weights().begin(), Weights().end());
        (this->*kActions[pick(random_)].act)();
    }

private:
    struct Action {
        double weight;
        void (RandomUser::*act)();
    };
    static const std::vector<Action> kActions;

    static const std::vector<double>& Weights()
    {
        static const std::vector<double> weights = [] {
            std::vector<double> w;
            for (const Action& action : kActions) {
                w.push_back(action.weight);
            }
            return w;
        }();
        return weights;
    }

    template <typename Items>
    auto OneOf(const Items& items)
    {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }

    char32_t InRange(char32_t first, char32_t last)
    {
        return static_cast<char32_t>(std::uniform_int_distribution<std::uint32_t>(first, last)(random_));
    }

    void TypeCharacter(char32_t c) { desktop_.Keys().Tap(KeysymForCodePoint(c)); }

    void TypeAscii() { TypeCharacter(InRange(0x20, 0x7e)); }

    // Hex digits and the separator, so that many cells hold codes and clicks convert.
    void TypeCodeCharacter()
    {
        static const std::vector<char32_t> codeCharacters = {U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8',
                                                             U'9', U'a', U'b', U'c', U'd', U'e', U'f', U'A', U'F',
                                                             U':'};
        TypeCharacter(OneOf(codeCharacters));
    }

    // The whole range, marks that cells refuse among them.
    void TypeKatakana() { TypeCharacter(InRange(kFirstHalfWidthKatakana, kLastHalfWidthKatakana)); }

    void TapNamedKey()
    {
        static const std::vector<KeySym> keys = {XK_Tab,  XK_Return, XK_space, XK_BackSpace, XK_Delete,
                                                 XK_Left, XK_Right,  XK_Up,    XK_Down,      XK_Home,
                                                 XK_End,  XK_Escape};
        desktop_.Keys().Tap(OneOf(keys));
    }

    void TapShiftedKey()
    {
        static const std::vector<KeySym> keys = {XK_Tab, XK_Left, XK_Right, XK_Home, XK_End};
        desktop_.Keys().Tap(OneOf(keys), {XK_Shift_L});
    }

    void Copy() { desktop_.Keys().Tap(XK_c, {XK_Control_L}); }
    void Cut() { desktop_.Keys().Tap(XK_x, {XK_Control_L}); }

    void Paste()
    {
        desktop_.ClipboardSelection().Offer(RandomClipboardText());
        desktop_.Keys().Tap(XK_v, {XK_Control_L});
    }

    std::string RandomClipboardText()
    {
        std::string text;
        const auto length = std::uniform_int_distribution<int>(0, 45)(random_);
        for (int i = 0; i < length; ++i) {
            switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
            case 0: text += EncodeUtf8(InRange(0x20, 0x7e)); break;
            case 1: text += EncodeUtf8(OneOf(std::vector<char32_t>{U'4', U'a', U'7', U'e', U':'})); break;
            case 2: text += EncodeUtf8(InRange(kFirstHalfWidthKatakana, kLastHalfWidthKatakana)); break;
            default: text += EncodeUtf8(OneOf(kOtherCharacters)); break;
            }
        }
        return text;
    }

    // Anywhere in the client area, mostly with the first button; the middle one pastes PRIMARY.
    void Click()
    {
        int x = std::uniform_int_distribution<int>(0, kClientWidth - 1)(random_);
        int y = std::uniform_int_distribution<int>(0, kClientHeight - 1)(random_);
        unsigned int button = OneOf(std::vector<unsigned int>{Button1, Button1, Button1, Button1, Button2, Button3});
        desktop_.Mouse().ClickAt(program_.MainWindow(), x, y, button);
        // openbox holds a click until it has seen it; keys sent next must not overtake it.
        SyncWithWindowManager(desktop_.X());
    }

    Desktop& desktop_;
    ProgramUnderTest& program_;
    std::mt19937 random_;
};

const std::vector<RandomUser::Action> RandomUser::kActions = {
    {20, &RandomUser::TypeAscii},    {30, &RandomUser::TypeCodeCharacter}, {6, &RandomUser::TypeKatakana},
    {20, &RandomUser::TapNamedKey},  {5, &RandomUser::TapShiftedKey},      {3, &RandomUser::Copy},
    {2, &RandomUser::Cut},           {3, &RandomUser::Paste},              {11, &RandomUser::Click},
};

struct BoxSize {
    int width = 0;
    int height = 0;
    bool operator==(const BoxSize&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const BoxSize& size)
    {
        return out << size.width << "x" << size.height;
    }
};

// Every top-level window that the program creates, recorded as the X server
// announces it, so that a box which random keys close again before the next
// check still leaves its size behind. The program's windows are those with IDs
// in its main window's range: the server gives each client one, the low 21 bits
// of an ID under Xvfb's default limit of 256 clients.
class BoxCensus {
public:
    BoxCensus(XClient& x, Window mainWindow) : created_(std::make_shared<std::vector<Created>>())
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(x.Dpy(), x.Root(), &attributes);
        XSelectInput(x.Dpy(), x.Root(), attributes.your_event_mask | SubstructureNotifyMask);
        x.AddListener([created = created_, root = x.Root(), mainWindow](const XEvent& event) {
            const XCreateWindowEvent& window = event.xcreatewindow;
            if (event.type == CreateNotify && window.parent == root && !window.override_redirect &&
                SameClient(window.window, mainWindow)) {
                created->push_back({window.window, {window.width, window.height}});
            }
            // Wine makes a window at the size its program asked for first, and gives
            // it the laid-out one before it maps it, while it is still the root's child.
            const XConfigureEvent& configured = event.xconfigure;
            if (event.type == ConfigureNotify && configured.event == root) {
                for (Created& box : *created) {
                    if (box.window == configured.window) {
                        box.size = {configured.width, configured.height};
                    }
                }
            }
        });
    }

    static bool SameClient(Window a, Window b) { return (a >> kClientIdBits) == (b >> kClientIdBits); }

    // The boxes created since the last call.
    std::vector<BoxSize> TakeNew()
    {
        std::vector<BoxSize> sizes;
        for (const Created& box : std::exchange(*created_, {})) {
            sizes.push_back(box.size);
        }
        return sizes;
    }

private:
    struct Created {
        Window window;
        BoxSize size;
    };
    static constexpr int kClientIdBits = 21;
    std::shared_ptr<std::vector<Created>> created_;
};

class RandomInputTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (!HasFatalFailure()) {
            census_.emplace(X(), Program().MainWindow());
            ASSERT_FALSE(BoxCensus::SameClient(X().OwnWindow(), Program().MainWindow()))
                << "the harness's and the program's window IDs share a range: the census cannot tell them apart";
        }
    }

    // The message dialog from a field whose first cell holds one character, checked
    // and closed: the size that every box of the run must have.
    void LearnMessageDialogSize()
    {
        Ui().Type("4:");
        Ui().ClickButton1();
        Window dialog = Ui().WaitForMessageDialog();
        ASSERT_EQ(TextProperty(X(), dialog, "_NET_WM_NAME"), kApplicationTitle);
        ASSERT_EQ(Ui().Copy(), kMissingCharacterMessage);
        Rect client = ClientRect(X(), dialog);
        dialogSize_ = {client.width, client.height};
        Ui().Tap(XK_Escape);
        Ui().WaitUntilDialogClosed(dialog);
        ASSERT_EQ(census_->TakeNew(), std::vector<BoxSize>{dialogSize_}) << "the census missed the message dialog";
    }

    // Waits for the program to catch up, closes every message box that shows,
    // checks the size of every box created meanwhile, also of those closed
    // already, and waits for the main window to have the keyboard focus again:
    // a box that closed leaves it with the window manager, which hands it back
    // through the program under Wine, and a key typed before then reaches no window.
    void Settle(const std::string& when)
    {
        Ui().SyncWithProgram();
        SyncWithWindowManager(X());
        while (!Program().ShownOtherWindows().empty()) {
            if (std::optional<Window> menu = ShownMenu()) {
                CloseMenu(*menu, when);
            } else {
                CloseBox(when);
            }
            if (HasFatalFailure()) {
                return;
            }
        }
        for (const BoxSize& size : census_->TakeNew()) {
            ASSERT_EQ(size, dialogSize_) << "a box of another size than the message dialog (the error box?) " << when;
        }
        X().WaitUntil([&] { return HasFocus(X(), Program().MainWindow()); },
                      "the main window to have the focus again " + when);
    }

    // Windows' edit controls have a context menu that a right click opens: a
    // window of the program's own that the window manager never sees, and no box.
    std::optional<Window> ShownMenu()
    {
        for (Window other : Program().ShownOtherWindows()) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(X().Dpy(), other, &attributes) != 0 && attributes.override_redirect) {
                return other;
            }
        }
        X().TakeLastError();
        return std::nullopt;
    }

    // As a user closes a menu: Escape.
    void CloseMenu(Window menu, const std::string& when)
    {
        Ui().Tap(XK_Escape);
        X().WaitUntil([&] { return !IsShown(X(), menu); }, "the context menu to close " + when);
        Ui().SyncWithProgram();
    }

    // The box on top (the one with the focus) must be the message dialog, never the error box.
    void CloseBox(const std::string& when)
    {
        Window box = None;
        X().WaitUntil(
            [&] {
                for (Window other : Program().ShownOtherWindows()) {
                    box = HasFocus(X(), other) ? other : box;
                }
                return box != None;
            },
            "a box of the program to take the focus " + when);
        ASSERT_EQ(TextProperty(X(), box, "_NET_WM_NAME"), kApplicationTitle) << when;
        std::string text = Ui().Copy();
        ASSERT_EQ(text, kMissingCharacterMessage) << "a box other than the message dialog (the error box?) " << when;
        ++dialogsClosed_;
        CloseBoxAsAUserWould(box);
        Program().WaitUntilClosed(box, "the message dialog " + when);
    }

    // OK, Enter and Escape in turn.
    void CloseBoxAsAUserWould(Window box)
    {
        switch (dialogsClosed_ % 3) {
        case 0: {
            Rect client = ClientRect(X(), box);
            Screen().Mouse().ClickAt(box, client.width / 2, client.height - kBoxButtonCentreFromBottom);
            break;
        }
        case 1: Ui().Tap(XK_Return); break;
        default: Ui().Tap(XK_Escape); break;
        }
    }

    // Alive and answering (Settle has just synced), a valid output and field.
    void CheckHealth(const std::string& when)
    {
        ASSERT_FALSE(Program().WaitForExit(milliseconds{0}).has_value()) << "the program ended " << when;
        Ui().ClickMaskEdit1();
        Ui().Tap(XK_Tab);
        Ui().Tap(XK_Tab);
        const std::string output = Ui().ReadOutput();
        EXPECT_EQ(OutputFault(output), "") << "Edit1 holds '" << output << "' " << when;
        const std::vector<std::string> cells = Ui().ReadFieldCells();
        EXPECT_EQ(FieldFault(cells), "") << "MaskEdit1 is out of shape " << when;
    }

    int dialogsClosed_ = 0;

private:
    std::optional<BoxCensus> census_;
    BoxSize dialogSize_;
};

TEST_F(RandomInputTest, ProgramSurvivesRandomKeysClicksAndPastes)
{
    const auto seed = static_cast<std::uint32_t>(NumberFromEnvironment("HEX2ASCII_RANDOM_SEED", kDefaultSeed));
    const unsigned long events = NumberFromEnvironment("HEX2ASCII_RANDOM_EVENTS", kDefaultEventCount);
    std::cout << "random input: seed " << seed << ", " << events << " events (HEX2ASCII_RANDOM_SEED replays)\n";
    RecordProperty("seed", std::to_string(seed));

    ASSERT_NO_FATAL_FAILURE(LearnMessageDialogSize());
    RandomUser user(Screen(), Program(), seed);
    for (unsigned long sent = 1; sent <= events; ++sent) {
        user.ActOnce();
        const std::string when = "after event " + std::to_string(sent) + " of seed " + std::to_string(seed);
        if (sent % kEventsPerSync == 0 || sent == events) {
            ASSERT_NO_FATAL_FAILURE(Settle(when));
        }
        if (sent % kEventsPerCheck == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckHealth(when));
        }
    }
    std::cout << "random input: " << dialogsClosed_ << " message dialogs closed\n";

    SendDeleteWindow(X(), Program().MainWindow());
    std::optional<ExitStatus> status = Program().WaitForExit();
    ASSERT_TRUE(status.has_value()) << "the program still runs after its window was closed";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe();
}

}  // namespace
}  // namespace e2e
