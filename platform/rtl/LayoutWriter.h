#pragma once
// The writer of the form-layout text format (see LayoutReader.h). It writes a property only when
// its stored rule allows and its value differs from its declared default; a property without a
// declared default is always written. Settings objects are written as dotted paths (Font.Name).
// Events are written by the name of the published method they were bound to; a handler set in
// code is not written. A component reference is written by the component's name when the root
// owns the component (where the reader looks for it), and not at all otherwise.

#include "platform/rtl/Classes.h"

#include <string>

// The root and, nested under their parent components, the components that the root owns.
std::string WriteLayout(const TComponent& root);
// The property lines of one object, without indentation, as they stand inside its "object" block;
// for a component, in the layout of its owner, which is the root for its references.
std::string WriteProperties(const TPersistent& object);
