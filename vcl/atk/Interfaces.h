// The ATK interfaces that the object types add, each from the model's side of it.
#pragma once

#include "vcl/accessibility/Accessible.h"

#include <atk/atk.h>
#include <glib-object.h>

void AddInterface(GType type, GType iface, GInterfaceInitFunc init);

void AddComponentInterface(GType type);
// The point on the screen that coordinates of this kind count from for model:
// its window's client area, its parent's top left corner, or the screen's.
TPoint CoordinateOrigin(const TAccessible& model, AtkCoordType coordinates);
// AtkText and AtkEditableText.
void AddTextInterfaces(GType type);
void AddActionInterface(GType type);
// AtkWindow, whose signals say when the window becomes active.
void AddWindowInterface(GType type);
