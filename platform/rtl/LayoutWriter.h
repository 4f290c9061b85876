#pragma once
// The writer of the form-layout text format (see LayoutReader.h). It writes a property only when
// its stored rule allows and its value differs from its declared default; a property without a
// declared default is always written. Settings objects are written as dotted paths (Font.Name).
// Events are written by the name of the published method they were bound to.

#include "platform/rtl/Classes.h"

#include <string>

// The root and, nested under their parent components, the components that the root owns.
std::string WriteLayout(const TComponent& root);
// The property lines of one object, without indentation, as they stand inside its "object" block.
std::string WriteProperties(const TPersistent& object);
