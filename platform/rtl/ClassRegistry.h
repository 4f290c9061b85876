#pragma once
// Component classes by name: the classes that a layout may name beyond its root's own fields.

#include "platform/rtl/Classes.h"

#include <string_view>

// Makes the class known by its name; registering the same class again changes nothing.
void RegisterClass(TComponentClass componentClass);
// The registered class of that name (letter case aside), or nullptr.
TComponentClass GetClass(std::u16string_view name);
// As GetClass, but an unknown name raises EClassNotFound "Class <name> not found".
TComponentClass FindClass(std::u16string_view name);
