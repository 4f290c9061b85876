/*
 * Holds the program's single editor properties registry, created on first call.
 */
#include "platform/editcontrols/EditPropertiesRegistry.h"

TqcEditPropertiesRegistry& EditPropertiesRegistry() {
    static TqcEditPropertiesRegistry registry;
    return registry;
}
