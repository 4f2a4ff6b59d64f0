// The module's entry: the application's ATK root through AtkUtil, the ATK
// bridge started with no arguments, GLib's main context driven from the
// program's loop, and the class library's events turned into ATK's signals.
#include "vcl/accessibility/AccessibilityBridge.h"
#include "vcl/atk/AccessibleObject.h"
#include "vcl/atk/Safely.h"

#include <atk-bridge.h>
#include <atk/atk.h>
#include <glib.h>

#include <vector>

namespace {

AtkObject* root = nullptr;

AtkObject* GetRoot()
{
    return root;
}

const gchar* GetToolkitName()
{
    return "hex2ascii VCL";
}

const gchar* GetToolkitVersion()
{
    return "0.1";
}

// ATK reads these from ATK_TYPE_UTIL's own class: a subclass would be ignored.
void InstallUtil()
{
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = GetRoot;
    util->get_toolkit_name = GetToolkitName;
    util->get_toolkit_version = GetToolkitVersion;
}

// The libraries' warnings (no registry yet, a bus gone) are not the user's
// business: the program writes nothing to standard error for them.
GLogWriterOutput DropLog(GLogLevelFlags, const GLogField*, gsize, gpointer)
{
    return G_LOG_WRITER_HANDLED;
}

void DropLogMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

void DropPrint(const gchar*) {}

void Silence()
{
    g_log_set_writer_func(DropLog, nullptr, nullptr);
    g_log_set_default_handler(DropLogMessage, nullptr);
    g_set_print_handler(DropPrint);
    g_set_printerr_handler(DropPrint);
}

void EmitStateChange(AtkObject* object, TAccessibleState state, bool value)
{
    for (const AtkStateType type : AtkStatesOf(state)) {
        atk_object_notify_state_change(object, type, value ? TRUE : FALSE);
    }
}

void EmitText(AtkObject* object, const char* signal, const TAccessibleEvent& event)
{
    const auto length = static_cast<gint>(g_utf8_strlen(event.Text.c_str(), static_cast<gssize>(event.Text.size())));
    g_signal_emit_by_name(object, signal, event.Offset, length, event.Text.c_str());
}

// The one bridge of the process: GLib's default context, owned by the
// program's thread, prepared before each wait and dispatched after it.
class TAtkBridge final : public TAccessibilityBridge {
public:
    TAtkBridge() { g_main_context_acquire(g_main_context_default()); }

    int Prepare(std::vector<TPollDescriptor>& descriptors) override;
    void Dispatch(const std::vector<TPollDescriptor>& descriptors) override;
    void AccessibleEvent(const TAccessibleEvent& event) override;

private:
    std::vector<GPollFD> polled_;
    gint priority_ = 0;
    bool prepared_ = false;
    bool dispatching_ = false;
};

int TAtkBridge::Prepare(std::vector<TPollDescriptor>& descriptors)
{
    descriptors.clear();
    if (dispatching_) {
        return -1;   // a loop inside a dispatched call: the outer round owns the context
    }
    GMainContext* context = g_main_context_default();
    g_main_context_prepare(context, &priority_);
    gint timeout = -1;
    gint count = g_main_context_query(context, priority_, &timeout, polled_.data(), static_cast<gint>(polled_.size()));
    if (count > static_cast<gint>(polled_.size())) {
        polled_.resize(static_cast<std::size_t>(count));
        count = g_main_context_query(context, priority_, &timeout, polled_.data(), count);
    }
    polled_.resize(static_cast<std::size_t>(count));
    for (const GPollFD& fd : polled_) {
        descriptors.push_back({fd.fd, static_cast<short>(fd.events), 0});
    }
    prepared_ = true;
    return timeout;
}

void TAtkBridge::Dispatch(const std::vector<TPollDescriptor>& descriptors)
{
    if (!prepared_ || dispatching_ || descriptors.size() != polled_.size()) {
        return;
    }
    prepared_ = false;
    for (std::size_t i = 0; i < polled_.size(); ++i) {
        polled_[i].revents = static_cast<gushort>(descriptors[i].Revents);
    }
    GMainContext* context = g_main_context_default();
    if (g_main_context_check(context, priority_, polled_.data(), static_cast<gint>(polled_.size()))) {
        dispatching_ = true;
        g_main_context_dispatch(context);
        dispatching_ = false;
    }
}

void TAtkBridge::AccessibleEvent(const TAccessibleEvent& event)
{
    if (event.Kind == TAccessibleEventKind::Destroyed) {
        Forget(event.Source);
        return;
    }
    AtkObject* object = AtkObjectOf(event.Source);
    switch (event.Kind) {
    case TAccessibleEventKind::StateChanged: EmitStateChange(object, event.State, event.Value); break;
    case TAccessibleEventKind::NameChanged: g_object_notify(G_OBJECT(object), "accessible-name"); break;
    case TAccessibleEventKind::ChildAdded:
        g_signal_emit_by_name(object, "children-changed::add", event.Offset, AtkObjectOf(event.Child));
        break;
    case TAccessibleEventKind::ChildRemoved:
        g_signal_emit_by_name(object, "children-changed::remove", event.Offset, AtkObjectOf(event.Child));
        break;
    case TAccessibleEventKind::TextInserted: EmitText(object, "text-insert", event); break;
    case TAccessibleEventKind::TextRemoved: EmitText(object, "text-remove", event); break;
    case TAccessibleEventKind::CaretMoved: g_signal_emit_by_name(object, "text-caret-moved", event.Offset); break;
    case TAccessibleEventKind::SelectionChanged: g_signal_emit_by_name(object, "text-selection-changed"); break;
    case TAccessibleEventKind::WindowActivated: g_signal_emit_by_name(object, "activate"); break;
    case TAccessibleEventKind::WindowDeactivated: g_signal_emit_by_name(object, "deactivate"); break;
    case TAccessibleEventKind::Destroyed: break;
    }
}

} // namespace

extern "C" TAccessibilityBridge* Hex2asciiStartAccessibility(TAccessible* model)
{
    return Safely<TAccessibilityBridge*>(nullptr, [&]() -> TAccessibilityBridge* {
        // Never destroyed: the program's forms and controls still tell it of
        // their end after main, when a static of this module would be gone.
        static TAtkBridge* const bridge = new TAtkBridge;
        Silence();
        RegisterAccessibleTypes();
        InstallUtil();
        root = AtkObjectOf(model);
        // No arguments: the bridge would take options of its own from them.
        if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
            return nullptr;
        }
        return bridge;
    });
}
