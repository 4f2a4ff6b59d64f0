// The ATK interfaces that the object types add, each from the model's side of it.
#pragma once

#include <glib-object.h>

void AddInterface(GType type, GType iface, GInterfaceInitFunc init);

void AddComponentInterface(GType type);
// AtkText and AtkEditableText.
void AddTextInterfaces(GType type);
void AddActionInterface(GType type);
// AtkWindow, whose signals say when the window becomes active.
void AddWindowInterface(GType type);
