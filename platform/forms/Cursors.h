#pragma once
// Mouse cursors by the class library's numbers: crDefault (0) lets a window show its own cursor;
// the standard shapes have negative numbers.

#include "platform/rtl/Published.h"

class QCursor;

using TCursor = int;

constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// crDefault, crArrow, ... with their values, so that a layout writes cursors by name.
TIdentMap CursorIdents();

// The Qt cursor that shows cursor, for the forms library's .cpp files. A number that names no
// standard cursor, and crDefault, give the arrow.
QCursor ToQCursor(TCursor cursor);
