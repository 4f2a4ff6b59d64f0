// Building a form from its parsed resource: the registry creates the objects, the
// property tables set them, the form's published tables bind fields and handlers.
#include "vcl/streaming/FormReader.h"

#include "vcl/streaming/ClassRegistry.h"
#include "vcl/streaming/PropertyValues.h"
#include "vcl/streaming/Resources.h"
#include "vcl/support/SysUtils.h"

#include <algorithm>
#include <cctype>

TFormReader::TFormReader(TForm& form, const TFormClass& formClass, std::string_view resourceName)
    : form_(form), class_(formClass), resourceName_(resourceName)
{
}

// An inner failure that is already an EReadError passes through unchanged and keeps its own line;
// any other Exception is rewrapped with this step's line and this resource's name.
template <class Step>
void TFormReader::AtLine(int line, Step&& step)
{
    try {
        step();
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& failure) {
        throw EReadError(resourceName_, line, failure.Message());
    }
}

// The order of steps: the class check and field reset, the form's properties, children
// depth-first, every handler once the whole tree is read, then the pixels per inch, then Loaded on
// each component in creation order.
void TFormReader::Read(const TDfmObject& root, int screenPixelsPerInch)
{
    AtLine(root.line, [&] {
        if (root.className != class_.ClassName) {
            throw Exception("the resource holds a " + root.className + ", not a " + std::string(class_.ClassName));
        }
        for (const TPublishedField& field : class_.Fields) {
            field.Bind(form_, nullptr);   // a field the resource does not fill stays null
        }
        form_.SetName(root.name);
    });
    // The form comes first in loaded_, so its Loaded runs before any child's.
    loaded_.push_back(&form_);
    ReadProperties(form_, root);
    ReadChildren(form_, root);
    SetHandlers();
    form_.SetScreenPixelsPerInch(screenPixelsPerInch);
    AtLine(root.line, [&] {
        for (TComponent* component : loaded_) {
            component->Loaded();
        }
    });
}

// The handler name must match a published method exactly; the closure holds the form's address and
// the member pointer, so the form must outlive any control that keeps the event.
TNotifyEvent TFormReader::Method(const std::string& name) const
{
    const auto found = std::find_if(class_.Methods.begin(), class_.Methods.end(),
                                    [&](const TPublishedMethod& m) { return m.Name == name; });
    if (found == class_.Methods.end()) {
        throw Exception("unknown handler '" + name + "': " + std::string(class_.ClassName) + " publishes no such method");
    }
    TForm* form = &form_;
    const TFormMethod method = found->Method;
    return [form, method](TObject* sender) { (form->*method)(sender); };
}

void TFormReader::SetHandlers()
{
    // Each failure is reported at the line of the property that named the handler.
    for (const TPendingHandler& handler : handlers_) {
        AtLine(handler.Line, [&] { handler.Set(*handler.Target, Method(handler.Name)); });
    }
}

void TFormReader::ReadProperties(TComponent& target, const TDfmObject& object)
{
    const TPropertyTable& table = dynamic_cast<TControl&>(target).PublishedProperties();
    for (const TDfmProperty& property : object.properties) {
        AtLine(property.line, [&] {
            const TPropertyInfo* info = table.Find(property.name);
            if (info == nullptr) {
                throw Exception("unknown property '" + property.name + "' of " + object.className);
            }
            // Event properties are only recorded here and resolved by SetHandlers; every other
            // property is set at once through its table entry.
            if (info->SetEvent != nullptr) {
                handlers_.push_back({&target, info->SetEvent, IdentifierValue(property.value), property.line});
            } else {
                info->Set(target, property.value);
            }
        });
    }
}

void TFormReader::ReadChildren(TComponent& parent, const TDfmObject& object)
{
    // Each child's own properties are read before its children are created, so a parent is fully
    // set when its children are parented to it.
    for (const TDfmObject& child : object.children) {
        TComponent& component = CreateChild(parent, child);
        ReadProperties(component, child);
        ReadChildren(component, child);
    }
}

TComponent& TFormReader::CreateChild(TComponent& parent, const TDfmObject& object)
{
    TComponent* component = nullptr;
    AtLine(object.line, [&] {
        // The parent's ability to hold controls is checked before its class is looked up, so an
        // unknown class inside a non-container reports the container.
        auto* container = dynamic_cast<TWinControl*>(&parent);
        if (container == nullptr || !container->AcceptsControls()) {
            throw Exception("'" + parent.Name() + "' cannot hold other controls");
        }
        const TComponentFactory factory = FindClass(object.className);
        if (factory == nullptr) {
            throw Exception("unknown class '" + object.className + "'");
        }
        component = factory(&form_);   // the form owns it from here on, failure or not
        // Names are checked against every component the form owns, not only siblings, so two
        // objects named alike in different panels also fail.
        const TComponent* existing = form_.FindComponent(object.name);
        if (existing != nullptr && existing != component) {
            throw Exception("duplicate name '" + object.name + "'");
        }
        component->SetName(object.name);
        dynamic_cast<TControl&>(*component).SetParent(container);
        BindField(*component, object);
    });
    // Only a child that was created without error reaches this line, since AtLine rethrows every
    // failure.
    loaded_.push_back(component);
    return *component;
}

void TFormReader::BindField(TComponent& component, const TDfmObject& object)
{
    const auto field = std::find_if(class_.Fields.begin(), class_.Fields.end(),
                                    [&](const TPublishedField& f) { return f.Name == object.name; });
    // An object that has no matching field is fine; a field whose Bind returns false fails, naming
    // both the field and the class.
    if (field != class_.Fields.end() && !field->Bind(form_, &component)) {
        throw Exception("the field '" + object.name + "' of " + std::string(class_.ClassName) + " cannot hold a "
                        + object.className);
    }
}

void ReadForm(TForm& form, const TFormClass& formClass, const TDfmObject& root, std::string_view resourceName,
              int screenPixelsPerInch)
{
    TFormReader(form, formClass, resourceName).Read(root, screenPixelsPerInch);
}

void ReadFormResource(TForm& form, const TFormClass& formClass, int screenPixelsPerInch)
{
    // The resource name is the class name in upper case: "TForm1" looks up "TFORM1", which also
    // names the resource in every error.
    std::string name(formClass.ClassName);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const TResource* resource = FindProgramResource(name, TResourceType::RCData);
    if (resource == nullptr) {
        throw Exception("Resource " + name + " not found");
    }
    ReadForm(form, formClass, ParseDfm(resource->Data, name), name, screenPixelsPerInch);
}
