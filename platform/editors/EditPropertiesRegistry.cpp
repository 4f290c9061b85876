/*
 * Gives the editor properties registry, one instance made on first call.
 */
#include "EditPropertiesRegistry.h"

TqcEditPropertiesRegistry& EditPropertiesRegistry() {
    static TqcEditPropertiesRegistry registry;
    return registry;
}
