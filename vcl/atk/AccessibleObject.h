// The ATK objects that stand for the class library's accessible objects: one
// GObject per TAccessible, of a type that has the ATK interfaces its object
// needs (the component's always; text, action or window where it has them).
#pragma once

#include "vcl/accessibility/Accessible.h"

#include <atk/atk.h>

#include <vector>

// The ATK object of model, made on first use and kept until Forget(model).
AtkObject* AtkObjectOf(TAccessible* model);
// model goes away: its object, should anyone still hold it, answers as defunct.
void Forget(TAccessible* model);
// Makes the types and their interfaces' signals, so that the service's
// listeners can be hooked to them before any object exists.
void RegisterAccessibleTypes();

// The model's states one by one, and the ATK states each stands for.
inline constexpr TAccessibleState AllStates[] = {asEnabled, asVisible, asShowing, asFocusable, asFocused,
                                                asActive, asModal, asEditable, asReadOnly, asSingleLine,
                                                asMultiLine, asSelectableText, asDefault};
std::vector<AtkStateType> AtkStatesOf(TAccessibleState state);
