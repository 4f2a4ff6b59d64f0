// The tests' screen reader: an AT-SPI client (libatspi) on the session's
// accessibility bus that finds the program's application, reads its objects
// as a screen reader does, and records the events it hears.
#pragma once

#include "tests/e2e/harness/AccessibilityBus.h"
#include "tests/e2e/harness/Deadline.h"

#include <atspi/atspi.h>

#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AccessibleRef = std::unique_ptr<AtspiAccessible, GObjectUnref>;

// What a screen reader reads of one object.
struct AccessibleInfo {
    std::string role;                // AT-SPI's role name: "frame", "push button", ...
    std::string name;
    std::set<std::string> states;    // the state names: "focused", "editable", ...
    int childCount = 0;
};

struct HeardEvent {
    std::string type;                // "object:text-changed:insert" and the like
    int detail1 = 0;
    int detail2 = 0;
    std::string text;                // the event's text, where it carries one
    AccessibleRef source;
    Clock::time_point heard;         // when the client handled it
};

class AtspiClient {
public:
    // Listens to events of these types ("object:state-changed:focused", ...) from the start.
    AtspiClient(const AccessibilityBus& bus, const std::vector<std::string>& eventTypes);
    ~AtspiClient();
    AtspiClient(const AtspiClient&) = delete;
    AtspiClient& operator=(const AtspiClient&) = delete;

    // The application of process pid, once it has registered with the bus. What
    // libatspi caches of it (names, roles, states) the program's events keep up
    // to date; switching the cache off deadlocks libatspi 2.46, which then asks
    // for states from inside its own dispatch of an event.
    // pollStep: how often the registry is asked (a benchmark asks often).
    AccessibleRef WaitForApplication(pid_t pid, milliseconds timeout = kDefaultTimeout,
                                     milliseconds pollStep = milliseconds(20));
    // Handles what has come in, then waits up to timeout for an event that test
    // takes among those heard since the last Forget(); returns it.
    const HeardEvent& WaitForEvent(const std::function<bool(const HeardEvent&)>& test, const std::string& what,
                                   milliseconds timeout = kDefaultTimeout);
    // Waits until condition holds, handling the bus's messages meanwhile.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what,
                   milliseconds timeout = kDefaultTimeout);
    // Returns once every event that the program of object sent before now has
    // been heard: its answer to a ping through the bus comes after them.
    void CatchUp(AtspiAccessible* object);
    void Forget() { heard_.clear(); }
    const std::vector<std::unique_ptr<HeardEvent>>& Heard() const { return heard_; }

private:
    void WaitForRegistry();
    static void OnEvent(AtspiEvent* event, void* self);
    // Handles the bus's messages until the deadline or until one was handled.
    void HandleMessages(const Deadline& deadline);

    AtspiEventListener* listener_ = nullptr;
    std::vector<std::string> eventTypes_;
    std::vector<std::unique_ptr<HeardEvent>> heard_;
};

// Reading objects; each throws with the failure's message where the call fails.
AccessibleInfo Read(AtspiAccessible* object);
AccessibleRef ChildAt(AtspiAccessible* object, int index);
// The first object under root (itself included) with this role and, if given, name.
AccessibleRef Find(AtspiAccessible* root, const std::string& role, const std::string* name = nullptr);
std::string TextOf(AtspiAccessible* object);
int CaretOf(AtspiAccessible* object);
// The selected range of a text: (start, end), or (0, 0) where nothing is selected.
std::pair<int, int> SelectionOf(AtspiAccessible* object);
void SetCaret(AtspiAccessible* object, int offset);
void SetSelection(AtspiAccessible* object, int start, int end);
// A piece of a text as a screen reader reads it by unit: its characters and offsets.
struct TextPiece {
    std::string text;
    int start = 0;
    int end = 0;
    bool operator==(const TextPiece&) const = default;
};
// How a failing test shows a piece.
void PrintTo(const TextPiece& piece, std::ostream* out);
TextPiece StringAtOffset(AtspiAccessible* object, int offset, AtspiTextGranularity granularity);
// The older calls by boundary: the unit before offset (step -1), at it (0) or after it (1).
TextPiece TextBesideOffset(AtspiAccessible* object, int offset, AtspiTextBoundaryType boundary, int step);
AtspiRect ExtentsOf(AtspiAccessible* object, AtspiCoordType coordinates);
AtspiRect CharacterExtentsOf(AtspiAccessible* object, int offset, AtspiCoordType coordinates);
int OffsetAtPoint(AtspiAccessible* object, int x, int y, AtspiCoordType coordinates);
bool DoAction(AtspiAccessible* object, const std::string& actionName);
AtspiEditableText* EditableTextOf(AtspiAccessible* object);

}  // namespace e2e
