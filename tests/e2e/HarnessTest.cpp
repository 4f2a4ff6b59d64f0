// Tests of the end-to-end harness itself, on a bare Xvfb of their own: that it
// reads and serves CLIPBOARD, counts beeps, types the keysyms it means, decodes
// window names, and sees its child processes end.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/CaseName.h"
#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/Utf8.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/XkbEvents.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Each case's name becomes its test's name through CaseName; text holds UTF-8 bytes and codePoints
// the characters they must decode to.
struct DecodeCase {
    std::string name;
    std::string text;
    std::u32string codePoints;
};

class Utf8Test : public ::testing::TestWithParam<DecodeCase> {
};

TEST_P(Utf8Test, DecodesEachCharacterToItsCodePoint)
{
    // Comparing the whole u32string fails a decoder that splits one character into several or
    // merges two into one.
    EXPECT_EQ(DecodeUtf8(GetParam().text), GetParam().codePoints);
}

// The cases cover the empty text and sequences of one, three and four bytes; each half-width
// katakana and the mark take three bytes.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Test,
                         ::testing::Values(DecodeCase{"Empty", "", U""}, DecodeCase{"Ascii", "4a:", U"4a:"},
                                           DecodeCase{"HalfWidthKatakana", "ｱｲ", U"\uFF71\uFF72"},
                                           DecodeCase{"Mark", "■", U"\u25A0"},
                                           DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"}),
                         CaseName<DecodeCase>);

TEST(Utf8MalformedTest, RejectsBrokenSequences)
{
    // A lone continuation byte, a three-byte sequence cut short, a lead byte followed by bytes
    // that are not continuations, and a byte that never appears in UTF-8; the failure message
    // prints the offending input.
    for (std::string broken : {"\x80", "\xE3\x81", "\xE3\x41\x41", "\xFF"}) {
        EXPECT_THROW(DecodeUtf8(broken), std::invalid_argument) << broken;
    }
}

// expected holds exited true with the exit code, or exited false with the signal number, as the
// Killed case shows.
struct ProcessCase {
    std::string name;
    std::string script;
    ExitStatus expected;
};

class ChildProcessTest : public ::testing::TestWithParam<ProcessCase> {
};

TEST_P(ChildProcessTest, ReportsHowTheProcessEnded)
{
    ChildProcess child({{"sh", "-c", GetParam().script}, {}, true, -1});
    // The status is optional; ASSERT_TRUE stops the test before a missing status is dereferenced.
    std::optional<ExitStatus> status = child.WaitForExit(kDefaultTimeout);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exited, GetParam().expected.exited);
    EXPECT_EQ(status->code, GetParam().expected.code);
}

// In "kill -9 $$" the shell signals its own process, so the ending is signal 9, not an exit.
INSTANTIATE_TEST_SUITE_P(Endings, ChildProcessTest,
                         ::testing::Values(ProcessCase{"ExitZero", "exit 0", {true, 0}},
                                           ProcessCase{"ExitThree", "exit 3", {true, 3}},
                                           ProcessCase{"Killed", "kill -9 $$", {false, 9}}),
                         CaseName<ProcessCase>);

TEST(ChildProcessStopTest, StopsAProcessThatWouldRunOn)
{
    // sleep 600 would outlast the test; Poll returns nothing while the process still runs.
    ChildProcess child({{"sleep", "600"}, {}, true, -1});
    EXPECT_FALSE(child.Poll().has_value());
    // Poll has a status straight after Stop, so Stop returns only once the process has ended, and
    // by a signal rather than an exit.
    child.Stop();
    ASSERT_TRUE(child.Poll().has_value());
    EXPECT_FALSE(child.Poll()->exited);
}

class BareDesktopTest : public ::testing::Test {
protected:
    // Every test gets a fresh bare desktop, built before the test body and torn down after it.
    Desktop desktop_{WindowManagerKind::Bare};
};

struct ClipboardCase {
    std::string name;
    std::string text;
};

class ClipboardTest : public BareDesktopTest, public ::testing::WithParamInterface<ClipboardCase> {
};

TEST_P(ClipboardTest, ReadsWhatAnotherClientOffers)
{
    XClient other(desktop_.DisplayName());
    Clipboard offering(other);
    offering.Offer(GetParam().text);
    // Both clients run on this one thread: the request is sent, the offering
    // client serves it, and only then does this one read the reply.
    XConvertSelection(desktop_.X().Dpy(), desktop_.X().Intern("CLIPBOARD"), desktop_.X().Intern("UTF8_STRING"),
                      desktop_.X().Intern("E2E_CLIPBOARD_TEXT"), desktop_.X().OwnWindow(), CurrentTime);
    // Without the flush the request could stay in this client's buffer, and the other client would
    // wait in vain for it.
    XFlush(desktop_.X().Dpy());
    // Waiting on the other client processes its events, so it serves the conversion here.
    other.WaitUntil([&] { return offering.TextRequestsServed() == 1; }, "the request for the offered text");
    // The SelectionNotify says the reply has been written into E2E_CLIPBOARD_TEXT on this client's
    // window.
    desktop_.X().WaitForEvent([](const XEvent& event) { return event.type == SelectionNotify; },
                              "the offered text");
    EXPECT_EQ(TextProperty(desktop_.X(), desktop_.X().OwnWindow(), "E2E_CLIPBOARD_TEXT"), GetParam().text);
}

// ASCII text, a single mark, and a Japanese message of multi-byte characters.
INSTANTIATE_TEST_SUITE_P(Texts, ClipboardTest,
                         ::testing::Values(ClipboardCase{"Codes", "48 49 21"}, ClipboardCase{"Mark", "■"},
                                           ClipboardCase{"Message", "どこか一文字不足"}),
                         CaseName<ClipboardCase>);

TEST_F(BareDesktopTest, OfferedClipboardIsReadBackAndTakenAway)
{
    Clipboard& clipboard = desktop_.ClipboardSelection();
    clipboard.Offer("JK");
    // Reading back the desktop's own offer must give the offered text.
    EXPECT_EQ(clipboard.Read(), "JK");
    XClient other(desktop_.DisplayName());
    // A temporary Clipboard on another connection takes CLIPBOARD; the desktop's clipboard must
    // notice it lost ownership.
    Clipboard(other).Offer("other");
    desktop_.X().WaitUntil([&] { return clipboard.Taken(); }, "CLIPBOARD to be taken");
}

TEST_F(BareDesktopTest, CountsEveryBeep)
{
    XClient other(desktop_.DisplayName());
    for (int i = 0; i < 3; ++i) {
        XBell(other.Dpy(), 0);
    }
    XFlush(other.Dpy());
    // This waits for at least three bells.
    desktop_.Bells().WaitForCount(3);
    // XSync returns once the server has handled every request of the other client, and Pump then
    // handles the events still queued, so a fourth bell would be counted before the exact check
    // below.
    XSync(other.Dpy(), False);
    desktop_.X().Pump();
    EXPECT_EQ(desktop_.Bells().Count(), 3);
}

struct WmNameCase {
    std::string name;
    std::string encoding;
    std::string bytes;
    std::string decoded;
};

class WmNameTest : public BareDesktopTest, public ::testing::WithParamInterface<WmNameCase> {
};

// The name is written raw, as a client may have written it, and read back as a
// window manager that knows only WM_NAME reads it.
TEST_P(WmNameTest, DecodesTheNameFromItsEncoding)
{
    XClient& x = desktop_.X();
    const WmNameCase& c = GetParam();
    // The window is never mapped; the property is enough for reading the name.
    Window window = XCreateSimpleWindow(x.Dpy(), x.Root(), 0, 0, 10, 10, 0, 0, 0);
    // Format 8 with the raw bytes, typed by the case's encoding atom, so no Xlib conversion
    // intervenes.
    XChangeProperty(x.Dpy(), window, XA_WM_NAME, x.Intern(c.encoding), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(c.bytes.data()), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(WmName(x, window), c.decoded);
    // Only WM_NAME was set, so the icon name must be absent rather than borrowed from it.
    EXPECT_EQ(WmIconName(x, window), std::nullopt);
    XDestroyWindow(x.Dpy(), window);
}

// "変換！" in COMPOUND_TEXT is JIS X 0208 after its designating escape.
INSTANTIATE_TEST_SUITE_P(
    Encodings, WmNameTest,
    ::testing::Values(WmNameCase{"CompoundText", "COMPOUND_TEXT", "\x1b$(BJQ49!*", "変換！"},
                      WmNameCase{"Utf8String", "UTF8_STRING", "変換！", "変換！"},
                      WmNameCase{"Latin1String", "STRING", "caf\xe9", "café"},
                      WmNameCase{"Utf8BytesAsString", "STRING", "é", "\xc3\x83\xc2\xa9"}),
    [](const auto& info) { return info.param.name; });

// A focused window of another client, which records the keysyms of its key presses.
class KeyReceiver {
public:
    // Events of the receiver are selected before mapping so the Expose is not missed; focus is set
    // only after the window shows, because X refuses focus for an unviewable window.
    explicit KeyReceiver(const std::string& displayName) : client_(displayName)
    {
        window_ = XCreateSimpleWindow(client_.Dpy(), client_.Root(), 0, 0, 50, 50, 0, 0, 0);
        XSelectInput(client_.Dpy(), window_, KeyPressMask | ExposureMask);
        XMapWindow(client_.Dpy(), window_);
        client_.WaitForEvent([](const XEvent& event) { return event.type == Expose; }, "the window to show");
        XSetInputFocus(client_.Dpy(), window_, RevertToParent, CurrentTime);
        // Each Xkb map notification raises keymapChanges_, which exposes any remapping the typist
        // does.
        ListenForXkb(client_, XkbMapNotifyMask, XkbMapNotify, [this] { ++keymapChanges_; });
    }

    // How often the keymap changed while this receiver was reading.
    int KeymapChanges() const { return keymapChanges_; }

    // Reads key presses, looking each up as it is read, until this many are recorded.
    const std::vector<KeySym>& ReadUntil(std::size_t count)
    {
        // Modifier presses, such as Shift for a capital, are not recorded, so count refers to the
        // characters typed.
        while (typed_.size() < count) {
            XEvent press = client_.WaitForEvent([](const XEvent& event) { return event.type == KeyPress; },
                                                "key presses at the receiving window");
            KeySym keysym = NoSymbol;
            char buffer[8];
            // The lookup uses the keymap current when the event is read, so a keysym bound only
            // briefly must still be bound at that moment.
            XLookupString(&press.xkey, buffer, sizeof buffer, &keysym, nullptr);
            if (!IsModifierKey(keysym)) {
                typed_.push_back(keysym);
            }
        }
        return typed_;
    }

private:
    XClient client_;
    Window window_ = None;
    std::vector<KeySym> typed_;
    int keymapChanges_ = 0;
};

// One keysym per code point, by the same mapping the typist uses, so the comparison needs no table
// of its own.
std::vector<KeySym> KeysymsOf(const std::string& text)
{
    std::vector<KeySym> keysyms;
    for (char32_t codePoint : DecodeUtf8(text)) {
        keysyms.push_back(KeysymForCodePoint(codePoint));
    }
    return keysyms;
}

TEST_F(BareDesktopTest, TypesTheKeysymsOfTheTextIncludingThoseMissingFromTheKeymap)
{
    KeyReceiver receiver(desktop_.DisplayName());
    // Digits, letters, a capital needing Shift, punctuation, a space, half-width katakana and the
    // mark.
    const std::string text = "4aB:_ ｱ■";
    desktop_.Keys().Type(text);
    EXPECT_EQ(receiver.ReadUntil(KeysymsOf(text).size()), KeysymsOf(text));
}

// Far more keysyms than the server has empty keycodes, the katakana among them;
// the keymap is left as the desktop made it.
TEST_F(BareDesktopTest, TypesEveryKeysymOfTheTestsWithoutChangingTheKeymap)
{
    KeyReceiver receiver(desktop_.DisplayName());
    std::vector<KeySym> expected;
    // Modifier keysyms are skipped because the receiver does not record them.
    for (KeySym keysym : TypedKeysyms()) {
        if (!IsModifierKey(keysym)) {
            desktop_.Keys().Tap(keysym);
            expected.push_back(keysym);
        }
    }
    EXPECT_EQ(receiver.ReadUntil(expected.size()), expected);
    // Typing all of them must not have changed the keymap even once.
    EXPECT_EQ(receiver.KeymapChanges(), 0);
}

// Returns the message of an invalid_argument, or "no refusal", so a missing refusal fails the
// check with a readable message; other exceptions pass through.
std::string RefusalOf(const std::function<void()>& typing)
{
    try {
        typing();
    } catch (const std::invalid_argument& refusal) {
        return refusal.what();
    }
    return "no refusal";
}

TEST_F(BareDesktopTest, RefusesAKeysymThatWasNotGivenAKeyBeforehand)
{
    // The refusal must name the keysym, in U+ form for a character and by name and code for
    // Super_L.
    std::string refusal = RefusalOf([&] { desktop_.Keys().Tap(KeysymForCodePoint(U'\u3042')); });
    EXPECT_NE(refusal.find("the keysym U+3042 has no key"), std::string::npos) << refusal;
    refusal = RefusalOf([&] { desktop_.Keys().Tap(XK_a, {XK_Super_L}); });
    EXPECT_NE(refusal.find("the keysym Super_L (0xffeb) has no key"), std::string::npos) << refusal;
}

class WindowManagerTest : public ::testing::TestWithParam<WindowManagerKind> {
};

TEST_P(WindowManagerTest, AnswersTheSynchronisingRequest)
{
    // Each window manager gets a desktop of its own.
    Desktop desktop(GetParam());
    EXPECT_NO_THROW(SyncWithWindowManager(desktop.X()));
    // The second request checks that the manager answers more than once.
    EXPECT_NO_THROW(SyncWithWindowManager(desktop.X()));
}

INSTANTIATE_TEST_SUITE_P(Managers, WindowManagerTest,
                         ::testing::Values(WindowManagerKind::Openbox, WindowManagerKind::Fluxbox,
                                           WindowManagerKind::IceWM),
                         [](const ::testing::TestParamInfo<WindowManagerKind>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace e2e
