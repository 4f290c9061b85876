#include "platform/editors/ResourceStrings.h"

#include <unordered_map>

namespace {

// Built on first use, so that tables registered during static initialisation find it.
std::unordered_map<int, std::u16string_view>& StringTable() {
    static std::unordered_map<int, std::u16string_view> table;
    return table;
}

} // namespace

TResourceStringTable::TResourceStringTable(std::initializer_list<TResourceString> entries) {
    for (const TResourceString& entry : entries)
        StringTable()[entry.Id] = entry.Text;
}

String LoadStr(int id) {
    const auto found = StringTable().find(id);
    return found != StringTable().end() ? String(found->second) : String();
}

String qcGetResourceString(int id) {
    return LoadStr(id);
}
