#pragma once
// The registry of the concrete symbology classes, through which a symbology class is found by
// its class name. Descriptions ("QRCode", "Code128") serve lists shown to a designer.

#include "barcode/core/BarCodeSymbology.h"
#include "platform/editors/RegisteredClasses.h"

using TqxBarCodeSymbologyRegistry = TqcRegisteredClasses<TqxCustomBarCodeSymbologyClass>;

// The registry, created and filled with the thirteen symbology classes on the first call; it then
// stays as it is until the module shuts down. Sorted by description.
TqxBarCodeSymbologyRegistry& GetRegisteredBarCodeSymbologies();

// Module shut-down: frees the registry when it exists (the module's reference is cleared first).
// A later call of GetRegisteredBarCodeSymbologies creates it anew.
void qxBarCodeUtilsShutdown();
