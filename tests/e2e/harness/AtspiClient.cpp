// libatspi for the tests: its setup on the session's bus, the reading of
// objects, and events recorded from its listener, waited for in GLib's loop.
#include "tests/e2e/harness/AtspiClient.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace e2e {

namespace {

// Takes the failure of a libatspi call, if any, as an exception.
void Check(GError* error, const std::string& what)
{
    // A null error means the call succeeded and nothing happens; otherwise the message is copied
    // into the exception's text before the GError is freed, so throwing leaks nothing.
    if (error != nullptr) {
        const std::string message = what + ": " + error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

// Takes ownership of a string that libatspi hands over: the text is copied, then freed, and a null
// pointer reads as an empty string.
std::string Take(gchar* text)
{
    std::string taken = text != nullptr ? text : "";
    g_free(text);
    return taken;
}

// Reads the object's state set and turns each state into its nick through the state enum's GType
// class, e.g. "focused"; a state value the enum does not know is left out. The array, the set and
// the class reference are all released before returning.
std::set<std::string> StateNames(AtspiAccessible* object)
{
    std::set<std::string> names;
    AtspiStateSet* set = atspi_accessible_get_state_set(object);
    GArray* states = atspi_state_set_get_states(set);
    auto* enumClass = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_STATE_TYPE));
    for (guint i = 0; i < states->len; ++i) {
        if (const GEnumValue* value = g_enum_get_value(enumClass, g_array_index(states, AtspiStateType, i))) {
            names.insert(value->value_nick);
        }
    }
    g_type_class_unref(enumClass);
    g_array_free(states, TRUE);
    g_object_unref(set);
    return names;
}

// GLib timeout callback for HandleMessages: it marks the timer as fired and returns
// G_SOURCE_REMOVE, so GLib has already dropped the source and HandleMessages must not remove it
// again.
gboolean Expire(gpointer expired)
{
    *static_cast<bool*>(expired) = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

AtspiClient::AtspiClient(const AccessibilityBus& bus, const std::vector<std::string>& eventTypes)
    : eventTypes_(eventTypes)
{
    // libatspi, once ended in a process, starts there again without finding
    // the registry of a new bus: ctest runs each test in a process of its own.
    static bool started = false;
    // std::exchange returns the old value, so only the first client in a process gets past this
    // line; a second one throws.
    if (std::exchange(started, true)) {
        throw std::runtime_error("libatspi starts once per process: run one test at a time (--gtest_filter)");
    }
    // libatspi finds its buses in the environment: this process's own for the test.
    setenv("AT_SPI_BUS_ADDRESS", bus.Address().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.SessionAddress().c_str(), 1);
    if (atspi_init() != 0) {
        throw std::runtime_error("libatspi did not start");
    }
    // The registry must answer before the listener is made and the event types are registered with
    // it.
    WaitForRegistry();
    // The listener carries this as its user data, and OnEvent casts it back; the copy operations
    // are deleted so that the pointer stays valid.
    listener_ = atspi_event_listener_new(&AtspiClient::OnEvent, this, nullptr);
    for (const std::string& type : eventTypes_) {
        GError* error = nullptr;
        atspi_event_listener_register(listener_, type.c_str(), &error);
        Check(error, "listening to " + type);
    }
}

// Each type is deregistered before the listener is released; heard_ is cleared before atspi_exit
// so that the references its events hold to accessibles are dropped while libatspi still runs.
AtspiClient::~AtspiClient()
{
    for (const std::string& type : eventTypes_) {
        atspi_event_listener_deregister(listener_, type.c_str(), nullptr);
    }
    g_object_unref(listener_);
    heard_.clear();
    atspi_exit();
}

void AtspiClient::WaitForRegistry()
{
    // An application that registers before the registry has taken its name on
    // the bus is never registered (the ATK bridge tries once, and again only
    // when a registry that was there comes back): a desktop session has the
    // registry long before any program starts, and so must the test's.
    const Deadline deadline(kDefaultTimeout);
    for (;;) {
        // The desktop's name is fetched only to test whether the registry answers: an error means
        // it is not on the bus yet, and the name itself is freed at once.
        AccessibleRef desktop(atspi_get_desktop(0));
        GError* error = nullptr;
        g_free(atspi_accessible_get_name(desktop.get(), &error));
        if (error == nullptr) {
            return;
        }
        g_error_free(error);
        if (deadline.Expired()) {
            throw TimeoutError("the registry on the accessibility bus", deadline.Timeout());
        }
        // Between two tries the bus's messages are handled for up to 20 ms.
        HandleMessages(Deadline(milliseconds(20)));
    }
}

// The callback owns the event, so its fields are copied into a HeardEvent kept by the client, and
// the event is freed at the end.
void AtspiClient::OnEvent(AtspiEvent* event, void* self)
{
    auto heard = std::make_unique<HeardEvent>();
    heard->heard = Clock::now();
    heard->type = event->type != nullptr ? event->type : "";
    heard->detail1 = event->detail1;
    heard->detail2 = event->detail2;
    // any_data may hold other types; only a string is copied, and a null string becomes empty.
    if (G_VALUE_HOLDS_STRING(&event->any_data)) {
        heard->text = g_value_get_string(&event->any_data) != nullptr ? g_value_get_string(&event->any_data) : "";
    }
    if (event->source != nullptr) {
        // The source gets a reference of its own, so it outlives the freed event.
        heard->source.reset(ATSPI_ACCESSIBLE(g_object_ref(event->source)));
    }
    // Each event sits in its own unique_ptr, so a reference that WaitForEvent returns stays valid
    // as heard_ grows, until Forget or the destructor.
    static_cast<AtspiClient*>(self)->heard_.push_back(std::move(heard));
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AtspiClient::HandleMessages(const Deadline& deadline)
{
    bool expired = false;
    // The blocking iteration returns after dispatching at least one source: either a bus message
    // or this timer, which is set to the deadline's remaining milliseconds.
    const guint timer = g_timeout_add(static_cast<guint>(deadline.Remaining().count()), Expire, &expired);
    g_main_context_iteration(nullptr, TRUE);
    // A timer that has not fired is removed, so it cannot later write to expired after this frame
    // has ended.
    if (!expired) {
        g_source_remove(timer);
    }
}

void AtspiClient::WaitUntil(const std::function<bool()>& condition, const std::string& what, milliseconds timeout)
{
    const Deadline deadline(timeout);
    // The pending messages are handled first, without blocking, so the condition sees every event
    // already queued.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    // The condition is tested before the deadline, so a condition that holds once time is up still
    // passes.
    while (!condition()) {
        if (deadline.Expired()) {
            throw TimeoutError(what, timeout);
        }
        HandleMessages(deadline);
    }
}

void AtspiClient::CatchUp(AtspiAccessible* object)
{
    // libatspi calls an application over a connection of its own to it, while
    // the application's events come through the bus: only an answer that comes
    // through the bus too follows the events sent before it.
    DBusMessage* ping =
        dbus_message_new_method_call(object->parent.app->bus_name, "/", DBUS_INTERFACE_PEER, "Ping");
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* answer = dbus_connection_send_with_reply_and_block(
        atspi_get_a11y_bus(), ping, static_cast<int>(kDefaultTimeout.count()), &error);
    dbus_message_unref(ping);
    // The error's message is copied before the error is freed and the exception is thrown.
    if (answer == nullptr) {
        const std::string message = std::string("the program's answer through the bus: ") + error.message;
        dbus_error_free(&error);
        throw std::runtime_error(message);
    }
    dbus_message_unref(answer);
    // The answer being in means that the earlier events are queued; this loop dispatches them to
    // OnEvent before returning.
    while (g_main_context_iteration(nullptr, FALSE)) {   // the events: libatspi hands them on from the loop
    }
}

const HeardEvent& AtspiClient::WaitForEvent(const std::function<bool(const HeardEvent&)>& test,
                                            const std::string& what, milliseconds timeout)
{
    // The first heard event that test accepts wins, in the order the events were heard; found
    // points into heard_.
    const HeardEvent* found = nullptr;
    WaitUntil(
        [&] {
            for (const auto& event : heard_) {
                if (test(*event)) {
                    found = event.get();
                    return true;
                }
            }
            return false;
        },
        what, timeout);
    return *found;
}

AccessibleRef AtspiClient::WaitForApplication(pid_t pid, milliseconds timeout, milliseconds pollStep)
{
    AccessibleRef application;
    // The registry tells of a new application with an event on the desktop,
    // which this client need not listen to: a bounded poll of its children.
    const Deadline deadline(timeout);
    while (!application) {
        AccessibleRef desktop(atspi_get_desktop(0));
        // Without this the cached children would hide an application that registered since the
        // last look.
        atspi_accessible_clear_cache(desktop.get());   // its children as the registry has them now
        const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
        for (int i = 0; i < count && !application; ++i) {
            AccessibleRef child(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
            // A null child is skipped; the process id is compared, so the first child with pid is
            // taken.
            if (child && static_cast<pid_t>(atspi_accessible_get_process_id(child.get(), nullptr)) == pid) {
                application = std::move(child);
            }
        }
        if (!application) {
            if (deadline.Expired()) {
                throw TimeoutError("the program's application on the accessibility bus", timeout);
            }
            // Between two polls the bus's messages are handled for up to pollStep, 20 ms by
            // default.
            HandleMessages(Deadline(pollStep));
        }
    }
    return application;
}

// One error variable serves every call: Check throws when it is set, so it is still null for the
// next call.
AccessibleInfo Read(AtspiAccessible* object)
{
    AccessibleInfo info;
    GError* error = nullptr;
    info.role = Take(atspi_accessible_get_role_name(object, &error));
    Check(error, "the role");
    info.name = Take(atspi_accessible_get_name(object, &error));
    Check(error, "the name");
    info.childCount = atspi_accessible_get_child_count(object, &error);
    Check(error, "the children");
    info.states = StateNames(object);
    return info;
}

AccessibleRef ChildAt(AtspiAccessible* object, int index)
{
    GError* error = nullptr;
    AccessibleRef child(atspi_accessible_get_child_at_index(object, index, &error));
    Check(error, "child " + std::to_string(index));
    return child;
}

// Depth first, with the object checked before its children; a match gets a new reference because
// the caller owns what is returned. Every object visited is read from the program.
AccessibleRef Find(AtspiAccessible* root, const std::string& role, const std::string* name)
{
    const AccessibleInfo info = Read(root);
    if (info.role == role && (name == nullptr || info.name == *name)) {
        return AccessibleRef(ATSPI_ACCESSIBLE(g_object_ref(root)));
    }
    for (int i = 0; i < info.childCount; ++i) {
        AccessibleRef child = ChildAt(root, i);
        // A null child is skipped rather than searched.
        if (AccessibleRef found = child ? Find(child.get(), role, name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

namespace {

// Calls read with the object's text interface; what names the value for a failure.
template <class Read>
auto ReadText(AtspiAccessible* object, const std::string& what, Read read)
{
    // The interface is released before Check, so a failing call leaks no reference; read's value
    // is computed even when the call failed.
    AtspiText* text = atspi_accessible_get_text_iface(object);
    if (text == nullptr) {
        throw std::runtime_error("the object has no text");
    }
    GError* error = nullptr;
    auto value = read(text, &error);
    g_object_unref(text);
    Check(error, what);
    return value;
}

// Copies the range's content and offsets, then frees both; a null range gives an empty piece at 0
// to 0.
TextPiece TakeRange(AtspiTextRange* range)
{
    TextPiece piece;
    if (range != nullptr) {
        piece = {range->content != nullptr ? range->content : "", range->start_offset, range->end_offset};
        g_free(range->content);
        g_free(range);
    }
    return piece;
}

// A null rectangle gives an all-zero one.
AtspiRect TakeRect(AtspiRect* rect)
{
    const AtspiRect taken = rect != nullptr ? *rect : AtspiRect{};
    g_free(rect);
    return taken;
}

}  // namespace

std::string TextOf(AtspiAccessible* object)
{
    // An end offset of -1 reads up to the end of the text.
    return ReadText(object, "the text",
                    [](AtspiText* text, GError** error) { return Take(atspi_text_get_text(text, 0, -1, error)); });
}

int CaretOf(AtspiAccessible* object)
{
    return ReadText(object, "the caret", atspi_text_get_caret_offset);
}

std::pair<int, int> SelectionOf(AtspiAccessible* object)
{
    return ReadText(object, "the selection", [](AtspiText* text, GError** error) {
        std::pair<int, int> selection{0, 0};
        // Only the first selection (index 0) is read, and only when counting them succeeded.
        if (atspi_text_get_n_selections(text, error) > 0 && *error == nullptr) {
            AtspiRange* range = atspi_text_get_selection(text, 0, error);
            if (range != nullptr) {
                selection = {range->start_offset, range->end_offset};
            }
            g_free(range);
        }
        return selection;
    });
}

void SetCaret(AtspiAccessible* object, int offset)
{
    // The result of the call is dropped; only a GError makes this throw.
    ReadText(object, "setting the caret",
             [&](AtspiText* text, GError** error) { return atspi_text_set_caret_offset(text, offset, error); });
}

void SetSelection(AtspiAccessible* object, int start, int end)
{
    ReadText(object, "setting the selection", [&](AtspiText* text, GError** error) {
        return atspi_text_set_selection(text, 0, start, end, error);
    });
}

void PrintTo(const TextPiece& piece, std::ostream* out)
{
    *out << '"' << piece.text << "\" at " << piece.start << " to " << piece.end;
}

TextPiece StringAtOffset(AtspiAccessible* object, int offset, AtspiTextGranularity granularity)
{
    return ReadText(object, "the text at an offset", [&](AtspiText* text, GError** error) {
        return TakeRange(atspi_text_get_string_at_offset(text, offset, granularity, error));
    });
}

TextPiece TextBesideOffset(AtspiAccessible* object, int offset, AtspiTextBoundaryType boundary, int step)
{
    using Call = AtspiTextRange* (*)(AtspiText*, gint, AtspiTextBoundaryType, GError**);
    // Only the sign of step matters: -1 picks the call before the offset, 0 the call at it, and 1
    // the call after it; a step of 5 acts as 1.
    const Call call = step < 0   ? atspi_text_get_text_before_offset
                      : step > 0 ? atspi_text_get_text_after_offset
                                 : atspi_text_get_text_at_offset;
    return ReadText(object, "the text beside an offset", [&](AtspiText* text, GError** error) {
        return TakeRange(call(text, offset, boundary, error));
    });
}

AtspiRect ExtentsOf(AtspiAccessible* object, AtspiCoordType coordinates)
{
    // The same pattern as ReadText, with the component interface instead of the text interface.
    AtspiComponent* component = atspi_accessible_get_component_iface(object);
    if (component == nullptr) {
        throw std::runtime_error("the object has no component");
    }
    GError* error = nullptr;
    const AtspiRect extents = TakeRect(atspi_component_get_extents(component, coordinates, &error));
    g_object_unref(component);
    Check(error, "the extents");
    return extents;
}

AtspiRect CharacterExtentsOf(AtspiAccessible* object, int offset, AtspiCoordType coordinates)
{
    return ReadText(object, "the extents of character " + std::to_string(offset), [&](AtspiText* text, GError** error) {
        return TakeRect(atspi_text_get_character_extents(text, offset, coordinates, error));
    });
}

int OffsetAtPoint(AtspiAccessible* object, int x, int y, AtspiCoordType coordinates)
{
    return ReadText(object, "the offset at a point", [&](AtspiText* text, GError** error) {
        return atspi_text_get_offset_at_point(text, x, y, coordinates, error);
    });
}

bool DoAction(AtspiAccessible* object, const std::string& actionName)
{
    AtspiAction* action = atspi_accessible_get_action_iface(object);
    if (action == nullptr) {
        throw std::runtime_error("the object has no action");
    }
    GError* error = nullptr;
    bool done = false;
    const int count = atspi_action_get_n_actions(action, &error);
    // The actions are searched by name until the first match, or until a call fails; it returns
    // false when no action has this name.
    for (int i = 0; i < count && error == nullptr && !done; ++i) {
        if (Take(atspi_action_get_action_name(action, i, &error)) == actionName) {
            done = atspi_action_do_action(action, i, &error) != FALSE;
        }
    }
    g_object_unref(action);
    Check(error, "the action " + actionName);
    return done;
}

// Unlike ReadText, the interface goes back to the caller, who is left to release it.
AtspiEditableText* EditableTextOf(AtspiAccessible* object)
{
    AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(object);
    if (editable == nullptr) {
        throw std::runtime_error("the object has no editable text");
    }
    return editable;
}

}  // namespace e2e
