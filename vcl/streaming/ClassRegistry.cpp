// The registry of the controls that form resources create.
#include "vcl/streaming/ClassRegistry.h"

#include "vcl/controls/Button.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/controls/Memo.h"
#include "vcl/controls/Panel.h"

#include <algorithm>
#include <array>

namespace {

template <class T>
TComponent* Construct(TComponent* owner)
{
    return new T(owner);
}

struct TRegisteredClass {
    std::string_view Name;
    TComponentFactory Factory;
};

constexpr std::array<TRegisteredClass, 6> RegisteredClasses{{
    {"TButton", &Construct<TButton>},
    {"TEdit", &Construct<TEdit>},
    {"TLabel", &Construct<TLabel>},
    {"TMaskEdit", &Construct<TMaskEdit>},
    {"TMemo", &Construct<TMemo>},
    {"TPanel", &Construct<TPanel>},
}};

} // namespace

TComponentFactory FindClass(std::string_view className)
{
    const auto found = std::ranges::find(RegisteredClasses, className, &TRegisteredClass::Name);
    return found == RegisteredClasses.end() ? nullptr : found->Factory;
}
