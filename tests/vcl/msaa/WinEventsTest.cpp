// Which WinEvent each of the model's events becomes, and that the child id it
// names resolves, from the form's client object, to the object it is about, as
// a reader's AccessibleObjectFromEvent resolves it.
#include "tests/vcl/msaa/StubAccessible.h"
#include "vcl/msaa/MsaaObject.h"
#include "vcl/msaa/WinEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// States of a shown, enabled object, shared by most stubs below.
constexpr TAccessibleStates kShown = asEnabled | asVisible | asShowing;

// What a reader gets for a form's client object and a child id: the object's IAccessible.
IDispatch* Resolved(TAccessible& form, long childId)
{
    // The form's object is asked for the child with this id, and the form's reference is released
    // before returning. A failed lookup yields null; on success the caller owns the child's
    // reference.
    TMsaaObject* client = TMsaaObject::Of(form);
    VARIANT id;
    id.vt = VT_I4;
    id.lVal = childId;
    IDispatch* child = nullptr;
    const HRESULT result = client->get_accChild(id, &child);
    client->Release();
    return SUCCEEDED(result) ? child : nullptr;
}

class WinEventsTest : public ::testing::Test {
protected:
    // Two windows under one application: the form holds a panel with the field and the button, and
    // the message box holds its OK button. This lets a test check that events name the window, and
    // not the direct parent.
    WinEventsTest()
    {
        application_.Add(form_);
        application_.Add(box_);
        form_.Add(panel_);
        panel_.Add(field_);
        panel_.Add(button_);
        box_.Add(ok_);
    }
    // The body runs before any member is destroyed, so events_ learns of each non-window stub's
    // destruction while the stub still exists.
    ~WinEventsTest() override
    {
        for (TStubAccessible* object : {&panel_, &field_, &button_, &ok_}) {
            events_.Of(TAccessibleEvent{TAccessibleEventKind::Destroyed, object});
        }
    }

    struct Expected {
        DWORD event;
        TAccessible* form;
        TAccessible* object;   // what the child id names
    };

    // Every told event is fed through events_.Of and the WinEvents are gathered in order. The
    // count is checked first, so the loop indexes both vectors safely. Then each event's kind and
    // window are compared, and its child id is resolved from that window as a reader would. The
    // reference from Of is always released, and the resolved one only when the lookup succeeded.
    void ExpectEvents(const std::vector<TAccessibleEvent>& told, const std::vector<Expected>& expected)
    {
        std::vector<TWinEvent> sent;
        for (const TAccessibleEvent& event : told) {
            for (const TWinEvent& winEvent : events_.Of(event)) {
                sent.push_back(winEvent);
            }
        }
        ASSERT_EQ(sent.size(), expected.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].Event, expected[i].event) << i;
            EXPECT_EQ(sent[i].Form, expected[i].form) << i;
            IDispatch* named = Resolved(*sent[i].Form, sent[i].ChildId);
            TMsaaObject* object = TMsaaObject::Of(*expected[i].object);
            EXPECT_EQ(named, static_cast<IAccessible*>(object)) << i << ": child id " << sent[i].ChildId;
            object->Release();
            if (named != nullptr) {
                named->Release();
            }
        }
    }

    static TAccessibleEvent State(TAccessible& source, TAccessibleState state, bool value)
    {
        TAccessibleEvent event{TAccessibleEventKind::StateChanged, &source};
        event.State = state;
        event.Value = value;
        return event;
    }
    static TAccessibleEvent Child(TAccessibleEventKind kind, TAccessible& parent, TAccessible& child)
    {
        TAccessibleEvent event{kind, &parent};
        event.Child = &child;
        return event;
    }
    static TAccessibleEvent Of(TAccessibleEventKind kind, TAccessible& source) { return {kind, &source}; }

    TWinEvents events_;
    TStubAccessible application_{TAccessibleRole::Application, "hex2ascii", kShown, {}};
    TStubAccessible form_{TAccessibleRole::Frame, "変換！", kShown | asActive, {100, 100, 300, 200}};
    TStubAccessible panel_{TAccessibleRole::Panel, "", kShown, {100, 100, 300, 200}};
    TStubAccessible field_{TAccessibleRole::Entry, "名前", kShown | asFocusable, {110, 140, 200, 25}};
    TStubAccessible button_{TAccessibleRole::PushButton, "押せ", kShown | asFocusable, {110, 180, 80, 25}};
    TStubAccessible box_{TAccessibleRole::Alert, "hex2ascii", kShown, {150, 150, 200, 100}};
    TStubAccessible ok_{TAccessibleRole::PushButton, "OK", kShown | asFocusable, {200, 200, 80, 25}};
};

using Kind = TAccessibleEventKind;

TEST_F(WinEventsTest, TheFocusGainedStatesNamesAndShownControlsAreToldOfTheirFormsWindow)
{
    // Losing the focus sends nothing and gaining it sends one FOCUS. Enabling sends STATECHANGE.
    // Becoming hidden or the form becoming active sends nothing. A child added or removed under
    // the panel is told as SHOW or HIDE with the form as its window.
    ExpectEvents({State(field_, asFocused, false), State(button_, asFocused, true)},
                 {{EVENT_OBJECT_FOCUS, &form_, &button_}});
    ExpectEvents({State(button_, asEnabled, false)}, {{EVENT_OBJECT_STATECHANGE, &form_, &button_}});
    ExpectEvents({State(button_, asVisible, false), State(button_, asShowing, false), State(form_, asActive, true)},
                 {});
    ExpectEvents({Of(Kind::NameChanged, button_), Of(Kind::NameChanged, form_)},
                 {{EVENT_OBJECT_NAMECHANGE, &form_, &button_}, {EVENT_OBJECT_NAMECHANGE, &form_, &form_}});
    ExpectEvents({Child(Kind::ChildAdded, panel_, button_), Child(Kind::ChildRemoved, panel_, field_)},
                 {{EVENT_OBJECT_SHOW, &form_, &button_}, {EVENT_OBJECT_HIDE, &form_, &field_}});
}

TEST_F(WinEventsTest, AChangeOfTextIsOneNewValueToldAsTheCaretMoves)
{
    // Removal, insertion and caret movement together come out as a single VALUECHANGE. Caret and
    // selection moves without a text change send nothing.
    ExpectEvents({Of(Kind::TextRemoved, field_), Of(Kind::TextInserted, field_), Of(Kind::CaretMoved, field_)},
                 {{EVENT_OBJECT_VALUECHANGE, &form_, &field_}});
    ExpectEvents({Of(Kind::TextInserted, field_), Of(Kind::CaretMoved, field_)},
                 {{EVENT_OBJECT_VALUECHANGE, &form_, &field_}});
    ExpectEvents({Of(Kind::CaretMoved, field_), Of(Kind::SelectionChanged, field_)}, {});
}

TEST_F(WinEventsTest, TheMessageBoxStartsAndEndsAsADialogAndAnAlertAndAFrameAsNeither)
{
    // An alert added to the application starts as DIALOGSTART, then ALERT, both naming the box
    // itself, and the focus inside it names the box as the window. Removal and destruction end it.
    // A frame added or removed sends nothing.
    ExpectEvents({Child(Kind::ChildAdded, application_, box_), State(ok_, asFocused, true)},
                 {{EVENT_SYSTEM_DIALOGSTART, &box_, &box_}, {EVENT_SYSTEM_ALERT, &box_, &box_},
                  {EVENT_OBJECT_FOCUS, &box_, &ok_}});
    ExpectEvents({Child(Kind::ChildRemoved, application_, box_), Of(Kind::Destroyed, box_)},
                 {{EVENT_SYSTEM_DIALOGEND, &box_, &box_}, {EVENT_OBJECT_DESTROY, &box_, &box_}});
    ExpectEvents({Child(Kind::ChildAdded, application_, form_), Child(Kind::ChildRemoved, application_, form_)}, {});
}

TEST_F(WinEventsTest, AControlToldOfIsToldGoneAndItsChildIdNamesNothingMore)
{
    // The field gets an id when its focus is told. Its destruction sends one DESTROY, after which
    // that id resolves to nothing. The button never received an id, so its destruction sends
    // nothing.
    ExpectEvents({State(field_, asFocused, true)}, {{EVENT_OBJECT_FOCUS, &form_, &field_}});
    std::vector<TWinEvent> gone = events_.Of(Of(Kind::Destroyed, field_));
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].Event, static_cast<DWORD>(EVENT_OBJECT_DESTROY));
    EXPECT_EQ(Resolved(form_, gone[0].ChildId), nullptr);
    ExpectEvents({Of(Kind::Destroyed, button_)}, {});   // never told of
}

TEST_F(WinEventsTest, AChildIdResolvesOnlyBelowTheObjectAsked)
{
    ExpectEvents({State(ok_, asFocused, true)}, {{EVENT_OBJECT_FOCUS, &box_, &ok_}});
    // The id is taken from a second focus event for OK, which is then looked up under the form and
    // under the panel, neither of which lies above OK.
    const long id = events_.Of(State(ok_, asFocused, true)).at(0).ChildId;
    EXPECT_EQ(Resolved(form_, id), nullptr);
    EXPECT_EQ(Resolved(panel_, id), nullptr);
}

}  // namespace
