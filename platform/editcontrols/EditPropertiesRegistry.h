#pragma once
// The registry of editor properties classes: every editor kind's properties class with its
// description ("Name|hint"), through which a designer offers the editor kinds of the program.

#include "platform/editcontrols/EditProperties.h"
#include "platform/editors/RegisteredClasses.h"

using TqcEditPropertiesRegistry = TqcRegisteredClasses<TqcCustomEditPropertiesClass>;

// The program's registry, empty until modules register their kinds; it lives until the program
// ends.
TqcEditPropertiesRegistry& EditPropertiesRegistry();
