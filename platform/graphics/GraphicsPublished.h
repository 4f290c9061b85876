#pragma once
// What the layout format knows of the graphics classes: the names of colour constants and the
// published properties of TFont (Charset, Color, Height, Name, Style), which a control's Font
// path (Font.Name) reaches.

#include "platform/rtl/Published.h"

// clBlack, clRed, clBtnFace, ... with their values.
TIdentMap ColorIdents();
