#pragma once
// The string table: texts of the program's modules by numeric id. A module registers its entries
// once, at start-up, through a TResourceStringTable object of static lifetime.

#include "platform/rtl/String.h"

#include <initializer_list>
#include <string_view>

struct TResourceString {
    int Id;
    std::u16string_view Text; // a literal: the table keeps the view
};

class TResourceStringTable {
public:
    // Adds the entries to the program's string table; a later entry with the same id replaces an
    // earlier one.
    TResourceStringTable(std::initializer_list<TResourceString> entries);
};

// The text of a string-table entry as the table holds it; empty for an id that no module
// registered.
String LoadStr(int id);

// The framework's resource-string lookup: the localised replacement of an entry where one is
// registered, else the table's text. This platform registers no replacements, so it gives what
// LoadStr gives.
String qcGetResourceString(int id);
