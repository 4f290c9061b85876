#pragma once
// Compile-time checks of the pattern tables of the module symbologies whose characters are bars
// and spaces of whole modules (Code 128, Code 93): a pattern holds one character per module, '1'
// dark and '0' light.

#include <cstddef>
#include <string_view>

// Whether the pattern is `modules` modules wide and forms `bars` bars and as many spaces in turn,
// beginning with a bar, each element 1 to maxElementModules modules wide. Ending on a space keeps
// the bars of neighbouring characters apart.
constexpr bool IsBarSpacePattern(std::u16string_view pattern, std::size_t modules, int bars,
                                 std::size_t maxElementModules) {
    if (pattern.size() != modules || pattern.front() != u'1' || pattern.back() != u'0')
        return false;
    int elements = 0;
    for (std::size_t start = 0; start < pattern.size(); ++elements) {
        if (pattern[start] != u'0' && pattern[start] != u'1')
            return false;
        std::size_t end = pattern.find_first_not_of(pattern[start], start);
        if (end == std::u16string_view::npos)
            end = pattern.size();
        if (end - start > maxElementModules)
            return false;
        start = end;
    }
    return elements == 2 * bars;
}
