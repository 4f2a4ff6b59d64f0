// End-to-end tests of what the fields do on X11 beyond the keyboard and the
// clipboard: the PRIMARY selection, the middle click, drag and drop in and out,
// and the output field's caret; against the installed program on its own Xvfb
// and openbox, with other clients of the harness's own on the same server.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/CaseName.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/harness/DragAndDrop.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/WindowManagerRequests.h"

#include <signal.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Points of the client area: the first position of MaskEdit1 (4,28 289x25),
// where its text begins, and the "J" of "JK" in Edit1 (12,92 277x28).
constexpr int kFieldStartX = 4 + 3;
constexpr int kFieldMiddleY = 28 + 25 / 2;
constexpr int kOutputTextX = 12 + 6;
constexpr int kOutputMiddleY = 92 + 28 / 2;
const Rect kOutputBounds{12, 92, 277, 28};
// Edit1's character height at 96 pixels per inch: its caret spans the line.
constexpr int kOutputFontHeight = 20;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

class X11FieldTest : public MainWindowFixture {
public:
    // A point of the main window's client area, on the screen.
    ScreenPoint OnScreen(int clientX, int clientY)
    {
        Rect client = ClientRect(X(), Main());
        return {client.x + clientX, client.y + clientY};
    }
    // A drag with the left button between two points of the client area, in
    // steps or in one quick flick.
    void DragInWindow(int fromX, int fromY, int toX, int toY, bool flick)
    {
        ScreenPoint from = OnScreen(fromX, fromY);
        ScreenPoint to = OnScreen(toX, toY);
        if (flick) {
            Screen().Mouse().FlickOnScreen(from.x, from.y, to.x, to.y);
        } else {
            Screen().Mouse().DragOnScreen(from.x, from.y, to.x, to.y);
        }
    }

protected:
    // A termination request ends the program normally, so that a sanitizer's
    // findings at exit (a leak on the way of a selection or a drop) fail the test.
    void TearDown() override
    {
        if (!HasFatalFailure()) {
            kill(Program().Pid(), SIGTERM);
            const std::optional<ExitStatus> status = Program().WaitForExit();
            EXPECT_TRUE(status.has_value()) << "the program did not end";
            EXPECT_TRUE(status && status->exited && status->code == 0) << (status ? status->Describe() : "");
        }
        MainWindowFixture::TearDown();
    }
};

template <typename Case>
class X11FieldCaseTest : public X11FieldTest, public ::testing::WithParamInterface<Case> {
};

// 13 cells joined by the separators, as Ctrl+C copies the whole field.
std::string WholeText(const std::vector<std::string>& cells)
{
    std::string text;
    for (const std::string& cell : cells) {
        text += (text.empty() ? "" : ":") + cell;
    }
    return text;
}

struct SelectingCase {
    std::string name;
    std::function<void(X11FieldTest&, MainWindowDriver&)> select;
    std::string selected;
    friend void PrintTo(const SelectingCase& c, std::ostream* out) { *out << c.name; }
};

using PrimarySelectionTest = X11FieldCaseTest<SelectingCase>;

// What the user selects becomes the PRIMARY selection at once, the same text
// that Ctrl+C then copies; typing and a click select nothing, and leave PRIMARY
// with its owner.
TEST_P(PrimarySelectionTest, SelectingOffersTheTextThatCtrlCCopies)
{
    const SelectingCase& c = GetParam();
    Clipboard& primary = Screen().PrimarySelection();
    primary.Offer("48");
    Ui().Type("4a4B");
    Ui().ClickMaskEdit1();
    Ui().SyncWithProgram();
    ASSERT_FALSE(primary.Taken()) << "typing or a click took PRIMARY";
    ASSERT_EQ(primary.Read(), "48");
    c.select(*this, Ui());
    X().WaitUntil([&] { return primary.Taken(); }, "the program to take PRIMARY as the user selects");
    EXPECT_EQ(primary.Read(), c.selected);
    EXPECT_EQ(Ui().Copy(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PrimarySelectionTest,
    ::testing::Values(SelectingCase{"ShiftWithTheArrows",
                                    [](X11FieldTest&, MainWindowDriver& ui) {
                                        ui.Tap(XK_Home);
                                        for (int i = 0; i < 4; ++i) {
                                            ui.Tap(XK_Right, {XK_Shift_L});
                                        }
                                    },
                                    "4a:4"},
                      SelectingCase{"CtrlA",
                                    [](X11FieldTest&, MainWindowDriver& ui) { ui.Tap(XK_a, {XK_Control_L}); },
                                    WholeText(FieldCells({"4a", "4B"}))},
                      // From the first position to beyond the field's end.
                      SelectingCase{"MouseDrag",
                                    [](X11FieldTest& test, MainWindowDriver&) {
                                        test.DragInWindow(kFieldStartX, kFieldMiddleY, 4 + 289 + 20, kFieldMiddleY,
                                                          false);
                                    },
                                    WholeText(FieldCells({"4a", "4B"}))},
                      SelectingCase{"QuickMouseDrag",
                                    [](X11FieldTest& test, MainWindowDriver&) {
                                        test.DragInWindow(kFieldStartX, kFieldMiddleY, 4 + 289 + 20, kFieldMiddleY,
                                                          true);
                                    },
                                    WholeText(FieldCells({"4a", "4B"}))}),
    CaseName<SelectingCase>);

// A text from another application goes in where the user points, by the
// rules of a paste: what no cell takes is passed over, with one beep.
struct PasteAtPointCase {
    std::string name;
    bool drop;  // dragged there and dropped, or pasted from PRIMARY by a middle click
    std::string text;
    std::vector<std::string> cells;
    int beeps;
    friend void PrintTo(const PasteAtPointCase& c, std::ostream* out) { *out << c.name; }
};

using PasteAtPointTest = X11FieldCaseTest<PasteAtPointCase>;

TEST_P(PasteAtPointTest, TextGoesInFromThePointedPosition)
{
    const PasteAtPointCase& c = GetParam();
    Ui().Type("7e7e7e");  // the caret is in cell 4 now
    if (c.drop) {
        ScreenPoint start = OnScreen(kFieldStartX, kFieldMiddleY);
        DragSource source(Screen().DisplayName());
        ASSERT_TRUE(source.DropAt(c.text, start.x, start.y)) << "MaskEdit1 refused the drop";
    } else {
        Clipboard& primary = Screen().PrimarySelection();
        primary.Offer(c.text);
        Screen().Mouse().ClickAt(Main(), kFieldStartX, kFieldMiddleY, Button2);
        X().WaitUntil([&] { return primary.TextRequestsServed() > 0; }, "the program to ask for PRIMARY's text");
    }
    Ui().WaitForBeeps(c.beeps);
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells(c.cells));
    EXPECT_EQ(Ui().Beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PasteAtPointTest,
    ::testing::Values(PasteAtPointCase{"MiddleClick", false, "48 49", {"48", "49", "7e"}, 0},
                      PasteAtPointCase{"MiddleClickWithARefusedCharacter", false, "4-1", {"41", "7e", "7e"}, 1},
                      PasteAtPointCase{"Drop", true, "48 49", {"48", "49", "7e"}, 0},
                      PasteAtPointCase{"DropWithARefusedCharacter", true, "4-1", {"41", "7e", "7e"}, 1}),
    CaseName<PasteAtPointCase>);

// The program serves its own selection to itself: cell 2, selected, goes into
// cell 1 by a middle click there.
TEST_F(X11FieldTest, MiddleClickPastesTheFieldsOwnSelection)
{
    Clipboard& primary = Screen().PrimarySelection();
    primary.Offer("");
    Ui().Type("4a4B");
    Ui().Tap(XK_Home);
    for (int i = 0; i < 3; ++i) {
        Ui().Tap(XK_Right);
    }
    Ui().Tap(XK_Right, {XK_Shift_L});
    Ui().Tap(XK_Right, {XK_Shift_L});
    X().WaitUntil([&] { return primary.Taken(); }, "the program to take PRIMARY");
    Screen().Mouse().ClickAt(Main(), kFieldStartX, kFieldMiddleY, Button2);
    // The program asks itself: once it has caught up, the request is on its way
    // back to it; once it has caught up again, its answer is in, ahead of the
    // keys that read the field.
    Ui().SyncWithProgram();
    Ui().SyncWithProgram();
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"4B", "4B"}));
}

// The selected result dragged to another application's window arrives there,
// and stays in Edit1, which is read-only.
TEST_F(X11FieldTest, OutputSelectionDragsOutAsACopy)
{
    DropTarget target(Screen().DisplayName(), {20, 20, 200, 100});
    RequestActivate(X(), Main());
    X().WaitUntil([&] { return HasFocus(X(), Main()); }, "the main window to have the focus");
    Ui().Type("4a4B");
    ASSERT_EQ(Ui().ConvertAndReadOutput(), "JK");

    ScreenPoint from = OnScreen(kOutputTextX, kOutputMiddleY);
    Rect drop = ClientRect(X(), target.TopWindow());
    Screen().Mouse().DragOnScreen(from.x, from.y, drop.x + drop.width / 2, drop.y + drop.height / 2, Button1,
                                  [&] { target.WaitForDragOver(); });
    EXPECT_EQ(target.WaitForDrop(), "JK");

    Ui().Tap(XK_Tab);
    Ui().Tap(XK_Tab);
    Ui().Tap(XK_Tab);  // back into Edit1, all of it selected
    EXPECT_EQ(Ui().ReadOutput(), "JK");
}

// The pixels that differ between two pictures of the same rectangle.
std::vector<std::pair<int, int>> Differences(const RgbImage& a, const RgbImage& b)
{
    std::vector<std::pair<int, int>> points;
    for (int row = 0; row < a.height; ++row) {
        for (int column = 0; column < a.width; ++column) {
            if (!(PixelAt(a, column, row) == PixelAt(b, column, row))) {
                points.emplace_back(column, row);
            }
        }
    }
    return points;
}

// The caret is what the focused field shows beyond the field without the focus:
// a bar one pixel wide across the line, as MaskEdit1 draws its own.
TEST_F(X11FieldTest, OutputCaretIsAThinBarAcrossTheLine)
{
    Ui().Type("4a4B");
    ASSERT_EQ(Ui().ConvertAndReadOutput(), "JK");
    Ui().Tap(XK_End);
    Ui().SyncWithProgram();
    Rect client = ClientRect(X(), Main());
    Rect output{client.x + kOutputBounds.x, client.y + kOutputBounds.y, kOutputBounds.width, kOutputBounds.height};
    RgbImage focused = CaptureScreen(X(), output);
    Ui().Tap(XK_Tab);
    Ui().SyncWithProgram();
    RgbImage unfocused = CaptureScreen(X(), output);

    std::vector<std::pair<int, int>> caret = Differences(focused, unfocused);
    ASSERT_FALSE(caret.empty()) << "no caret shows in the focused Edit1";
    std::set<int> columns;
    std::set<int> rows;
    for (const auto& [column, row] : caret) {
        columns.insert(column);
        rows.insert(row);
    }
    EXPECT_EQ(columns.size(), 1u) << "the caret spans columns " << *columns.begin() << " to " << *columns.rbegin();
    EXPECT_GE(static_cast<int>(rows.size()), kOutputFontHeight)
        << "the caret spans rows " << *rows.begin() << " to " << *rows.rbegin();
    EXPECT_EQ(static_cast<int>(caret.size()), *rows.rbegin() - *rows.begin() + 1) << "the caret has gaps";
}

}  // namespace
}  // namespace e2e
