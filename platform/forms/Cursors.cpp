#include "platform/forms/Cursors.h"

#include <QCursor>
#include <algorithm>
#include <array>

namespace {

struct TCursorShape {
    TCursor Cursor;
    Qt::CursorShape Shape;
    std::u16string_view Name;
};

// Qt has no cursor of several dragged items, nor a database's hourglass: the nearest shapes stand
// in for them.
constexpr std::array<TCursorShape, 22> kCursors = {{
    {crDefault, Qt::ArrowCursor, u"crDefault"},
    {crNone, Qt::BlankCursor, u"crNone"},
    {crArrow, Qt::ArrowCursor, u"crArrow"},
    {crCross, Qt::CrossCursor, u"crCross"},
    {crIBeam, Qt::IBeamCursor, u"crIBeam"},
    {crSizeNESW, Qt::SizeBDiagCursor, u"crSizeNESW"},
    {crSizeNS, Qt::SizeVerCursor, u"crSizeNS"},
    {crSizeNWSE, Qt::SizeFDiagCursor, u"crSizeNWSE"},
    {crSizeWE, Qt::SizeHorCursor, u"crSizeWE"},
    {crUpArrow, Qt::UpArrowCursor, u"crUpArrow"},
    {crHourGlass, Qt::WaitCursor, u"crHourGlass"},
    {crDrag, Qt::DragMoveCursor, u"crDrag"},
    {crNoDrop, Qt::ForbiddenCursor, u"crNoDrop"},
    {crHSplit, Qt::SplitHCursor, u"crHSplit"},
    {crVSplit, Qt::SplitVCursor, u"crVSplit"},
    {crMultiDrag, Qt::DragCopyCursor, u"crMultiDrag"},
    {crSQLWait, Qt::WaitCursor, u"crSQLWait"},
    {crNo, Qt::ForbiddenCursor, u"crNo"},
    {crAppStart, Qt::BusyCursor, u"crAppStart"},
    {crHelp, Qt::WhatsThisCursor, u"crHelp"},
    {crHandPoint, Qt::PointingHandCursor, u"crHandPoint"},
    {crSizeAll, Qt::SizeAllCursor, u"crSizeAll"},
}};

constexpr auto kCursorIdents = [] {
    std::array<TIdentMapEntry, kCursors.size()> idents{};
    for (std::size_t i = 0; i < kCursors.size(); ++i)
        idents[i] = {kCursors[i].Cursor, kCursors[i].Name};
    return idents;
}();

} // namespace

TIdentMap CursorIdents() {
    return kCursorIdents;
}

QCursor ToQCursor(TCursor cursor) {
    const auto found = std::find_if(kCursors.begin(), kCursors.end(),
                                    [cursor](const TCursorShape& c) { return c.Cursor == cursor; });
    return found != kCursors.end() ? found->Shape : Qt::ArrowCursor;
}
