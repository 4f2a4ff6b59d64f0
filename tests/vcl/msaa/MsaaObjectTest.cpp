// The MSAA bridge's IAccessible over a small hand-made tree of model objects:
// how roles, states, texts and child ids read, where the hit test and navigation
// on the screen land, and that an object whose model object has gone answers
// that it is not connected.
#include "vcl/accessibility/Accessible.h"
#include "vcl/msaa/MsaaObject.h"
#include "tests/vcl/msaa/StubAccessible.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// States of a shown, usable object. An object that lacks some of these reads with extra system
// states, as button_ shows in the role test.
constexpr TAccessibleStates kShown = asEnabled | asVisible | asShowing;

VARIANT Id(long id)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// A name that comes back null reads as an empty string. SysFreeString does nothing with a null
// BSTR, so the free is unconditional.
std::wstring NameOf(IAccessible& object, long id)
{
    BSTR name = nullptr;
    EXPECT_EQ(object.get_accName(Id(id), &name), S_OK);
    std::wstring text = name != nullptr ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    return text;
}

class MsaaObjectTest : public ::testing::Test {
protected:
    // Children are numbered in the order they are added, so child ids 1, 2 and 3 name the label,
    // the field and the button.
    MsaaObjectTest()
    {
        form_.Add(label_);
        form_.Add(field_);
        form_.Add(button_);
    }

    // Bounds read as left, top, width and height: the form covers x 100–400 and y 100–300, and the
    // field covers x 110–310 and y 140–165. The hit test and navigation cases below rest on these
    // numbers.
    TStubAccessible form_{TAccessibleRole::Frame, "変換！", kShown | asActive, {100, 100, 300, 200}};
    TStubAccessible label_{TAccessibleRole::Label, "名前", kShown, {110, 110, 100, 20}};
    TStubAccessible field_{TAccessibleRole::Entry, "名前", kShown | asFocusable | asFocused, {110, 140, 200, 25}};
    TStubAccessible button_{TAccessibleRole::PushButton, "押せ", asVisible | asFocusable, {110, 180, 80, 25}};
};

// The form's own object reads as a client, and its full set of shown states maps to no state bits.
// The button lacks asEnabled and asShowing, so it reads as unavailable and invisible, besides
// focusable.
TEST_F(MsaaObjectTest, RolesAndStatesReadAsTheSystemsOwn)
{
    struct Case {
        long id;
        long role;
        long states;
    };
    const Case cases[] = {
        {CHILDID_SELF, ROLE_SYSTEM_CLIENT, 0},
        {1, ROLE_SYSTEM_STATICTEXT, 0},
        {2, ROLE_SYSTEM_TEXT, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED},
        {3, ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE},
    };
    // Of returns a reference that the test releases once all the cases have run.
    TMsaaObject* object = TMsaaObject::Of(form_);
    for (const Case& c : cases) {
        VARIANT role;
        VARIANT states;
        ASSERT_EQ(object->get_accRole(Id(c.id), &role), S_OK);
        ASSERT_EQ(object->get_accState(Id(c.id), &states), S_OK);
        EXPECT_EQ(role.lVal, c.role) << c.id;
        EXPECT_EQ(states.lVal, c.states) << c.id;
    }
    object->Release();
}

TEST_F(MsaaObjectTest, ChildIdsNameTheChildrenAndNoneBeyond)
{
    TMsaaObject* object = TMsaaObject::Of(form_);
    // Child id 2 is the field, whose value is the stub's fixed text. Id 4 lies past the three
    // children and -1 names none, so both are refused as invalid arguments.
    EXPECT_EQ(NameOf(*object, CHILDID_SELF), L"変換！");
    EXPECT_EQ(NameOf(*object, 2), L"名前");
    BSTR text = nullptr;
    EXPECT_EQ(object->get_accValue(Id(2), &text), S_OK);
    EXPECT_EQ(std::wstring(text), L"4a:__");
    SysFreeString(text);
    EXPECT_EQ(object->get_accName(Id(4), &text), E_INVALIDARG);
    EXPECT_EQ(object->get_accName(Id(-1), &text), E_INVALIDARG);
    object->Release();
}

TEST_F(MsaaObjectTest, AnObjectIsOneWhileHeldAndItsChildrenAreTheirOwn)
{
    // While a reference is held, Of returns the same object for the same model object.
    // get_accChild hands back that same object for the button, and the button's parent is the
    // form's object. Each of the five pointers holds a reference of its own, so each is released
    // once.
    TMsaaObject* object = TMsaaObject::Of(form_);
    TMsaaObject* again = TMsaaObject::Of(form_);
    EXPECT_EQ(object, again);
    IDispatch* child = nullptr;
    ASSERT_EQ(object->get_accChild(Id(3), &child), S_OK);
    TMsaaObject* button = TMsaaObject::Of(button_);
    EXPECT_EQ(static_cast<IAccessible*>(button), child);
    IDispatch* parent = nullptr;
    ASSERT_EQ(button->get_accParent(&parent), S_OK);
    EXPECT_EQ(parent, static_cast<IAccessible*>(object));
    for (IUnknown* held : std::initializer_list<IUnknown*>{parent, button, child, again, object}) {
        held->Release();
    }
}

TEST_F(MsaaObjectTest, TheHitTestFindsTheChildUnderThePoint)
{
    TMsaaObject* object = TMsaaObject::Of(form_);
    VARIANT hit;
    // (150, 150) lies within the field's x 110–310 and y 140–165, so the hit test returns the
    // field's object as a dispatch. That object carries two references: one from the hit test and
    // one from the Of call in the comparison.
    ASSERT_EQ(object->accHitTest(150, 150, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH);
    EXPECT_EQ(hit.pdispVal, static_cast<IAccessible*>(TMsaaObject::Of(field_)));
    hit.pdispVal->Release();   // the hit test's reference
    hit.pdispVal->Release();   // and Of's
    // (390, 290) falls inside the form's x 100–400 and y 100–300, but outside every child, so the
    // form answers with CHILDID_SELF. (50, 50) lies outside the form, which gives S_FALSE and an
    // empty variant.
    ASSERT_EQ(object->accHitTest(390, 290, &hit), S_OK);   // on the form, off every child
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
    EXPECT_EQ(object->accHitTest(50, 50, &hit), S_FALSE);
    EXPECT_EQ(hit.vt, VT_EMPTY);
    object->Release();
}

TEST_F(MsaaObjectTest, OnTheScreenNavigationFindsTheNearestShownSiblingWhollyThatWay)
{
    struct Case {
        TStubAccessible* from;
        long direction;
        HRESULT result;
        TStubAccessible* to;
    };
    // Field up to label works because the label's bottom (110 + 20 = 130) lies above the field's
    // top (140). The button lies below the field but lacks asShowing, so it is skipped. The field
    // starts at x 110, left of the label's right edge at 210, so it is not wholly to the right.
    // The form has no parent and so no siblings. Direction 0 is no direction at all.
    const Case cases[] = {
        {&field_, NAVDIR_UP, S_OK, &label_},
        {&label_, NAVDIR_DOWN, S_OK, &field_},
        {&field_, NAVDIR_DOWN, S_FALSE, nullptr},    // the button below is not shown
        {&label_, NAVDIR_RIGHT, S_FALSE, nullptr},   // the field overlaps it across
        {&field_, NAVDIR_LEFT, S_FALSE, nullptr},
        {&form_, NAVDIR_UP, S_FALSE, nullptr},       // no siblings
        {&field_, 0, E_INVALIDARG, nullptr},
    };
    for (const Case& c : cases) {
        TMsaaObject* object = TMsaaObject::Of(*c.from);
        VARIANT end;
        EXPECT_EQ(object->accNavigate(c.direction, Id(CHILDID_SELF), &end), c.result) << c.direction;
        // Both references are compared and released only when a target was expected and came back.
        // Otherwise the variant's type is checked against what was expected, which also reports a
        // missing target.
        if (c.to != nullptr && end.vt == VT_DISPATCH) {
            TMsaaObject* expected = TMsaaObject::Of(*c.to);
            EXPECT_EQ(end.pdispVal, static_cast<IAccessible*>(expected)) << c.direction;
            expected->Release();
            end.pdispVal->Release();
        } else {
            EXPECT_EQ(end.vt, c.to != nullptr ? VT_DISPATCH : VT_EMPTY) << c.direction;
        }
        object->Release();
    }
}

TEST_F(MsaaObjectTest, AWindowsClientHasNoneOfTheModelsOtherWindowsBesideIt)
{
    // The dialog's top (400) lies at or below the form's bottom (100 + 200 = 300), so in the model
    // the dialog sits wholly below the form.
    TStubAccessible application{TAccessibleRole::Application, "hex2ascii", kShown, {}};
    TStubAccessible dialog{TAccessibleRole::Dialog, "", kShown, {100, 400, 300, 100}};
    application.Add(form_);
    application.Add(dialog);
    TMsaaObject* object = TMsaaObject::Of(form_);
    // Once the object serves as a window's client, neither NEXT nor DOWN reaches the model's other
    // windows: both give S_FALSE and an empty variant.
    object->ServeAsClientOf(GetDesktopWindow());
    for (long direction : {NAVDIR_NEXT, NAVDIR_DOWN}) {
        VARIANT end;
        EXPECT_EQ(object->accNavigate(direction, Id(CHILDID_SELF), &end), S_FALSE) << direction;
        EXPECT_EQ(end.vt, VT_EMPTY) << direction;
    }
    object->Release();
    // The same object of the model held otherwise has the dialog below it.
    object = TMsaaObject::Of(form_);
    VARIANT end;
    ASSERT_EQ(object->accNavigate(NAVDIR_DOWN, Id(CHILDID_SELF), &end), S_OK);
    ASSERT_EQ(end.vt, VT_DISPATCH);
    TMsaaObject* below = TMsaaObject::Of(dialog);
    EXPECT_EQ(end.pdispVal, static_cast<IAccessible*>(below));
    below->Release();
    end.pdispVal->Release();
    object->Release();
}

TEST_F(MsaaObjectTest, AnObjectWhoseModelObjectWentAnswersThatItIsNotConnected)
{
    // After Disconnect, every call on the existing object answers CO_E_OBJNOTCONNECTED before it
    // looks at its arguments, even the null value passed to put_accValue. Of then makes a distinct
    // object that works. Each Release returning 0 shows that each object held only the test's one
    // reference.
    TMsaaObject* object = TMsaaObject::Of(field_);
    TMsaaObject::Disconnect(&field_);
    BSTR name = nullptr;
    VARIANT role;
    long count = 0;
    long x = 0, y = 0, w = 0, h = 0;
    EXPECT_EQ(object->get_accName(Id(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(object->get_accRole(Id(CHILDID_SELF), &role), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(object->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(object->accLocation(&x, &y, &w, &h, Id(CHILDID_SELF)), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(object->accDoDefaultAction(Id(CHILDID_SELF)), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(object->put_accValue(Id(CHILDID_SELF), nullptr), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, Id(CHILDID_SELF)), CO_E_OBJNOTCONNECTED);
    // A new object stands for the model object from now on.
    TMsaaObject* fresh = TMsaaObject::Of(field_);
    EXPECT_NE(fresh, object);
    EXPECT_EQ(fresh->get_accName(Id(CHILDID_SELF), &name), S_OK);
    SysFreeString(name);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(fresh->Release(), 0u);
}

}  // namespace
