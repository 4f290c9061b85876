#include "platform/forms/Cursors.h"

#include <QCursor>
#include <algorithm>
#include <gtest/gtest.h>

// The ids are the class library's; the shapes are Qt's nearest to what each cursor shows.
TEST(Cursors, HaveTheClassLibrarysNumbersNamesAndQtShapes) {
    struct Case {
        TCursor cursor;
        int id;
        const char16_t* name;
        Qt::CursorShape shape;
    } cases[] = {
        {crDefault, 0, u"crDefault", Qt::ArrowCursor},
        {crNone, -1, u"crNone", Qt::BlankCursor},
        {crArrow, -2, u"crArrow", Qt::ArrowCursor},
        {crCross, -3, u"crCross", Qt::CrossCursor},
        {crIBeam, -4, u"crIBeam", Qt::IBeamCursor},
        {crSizeNESW, -6, u"crSizeNESW", Qt::SizeBDiagCursor},
        {crSizeNS, -7, u"crSizeNS", Qt::SizeVerCursor},
        {crSizeNWSE, -8, u"crSizeNWSE", Qt::SizeFDiagCursor},
        {crSizeWE, -9, u"crSizeWE", Qt::SizeHorCursor},
        {crUpArrow, -10, u"crUpArrow", Qt::UpArrowCursor},
        {crHourGlass, -11, u"crHourGlass", Qt::WaitCursor},
        {crDrag, -12, u"crDrag", Qt::DragMoveCursor},
        {crNoDrop, -13, u"crNoDrop", Qt::ForbiddenCursor},
        {crHSplit, -14, u"crHSplit", Qt::SplitHCursor},
        {crVSplit, -15, u"crVSplit", Qt::SplitVCursor},
        {crMultiDrag, -16, u"crMultiDrag", Qt::DragCopyCursor},
        {crSQLWait, -17, u"crSQLWait", Qt::WaitCursor},
        {crNo, -18, u"crNo", Qt::ForbiddenCursor},
        {crAppStart, -19, u"crAppStart", Qt::BusyCursor},
        {crHelp, -20, u"crHelp", Qt::WhatsThisCursor},
        {crHandPoint, -21, u"crHandPoint", Qt::PointingHandCursor},
        {crSizeAll, -22, u"crSizeAll", Qt::SizeAllCursor},
    };
    const TIdentMap idents = CursorIdents();
    EXPECT_EQ(idents.size(), std::size(cases));
    for (const Case& c : cases) {
        EXPECT_EQ(c.cursor, c.id);
        const auto ident = std::find_if(idents.begin(), idents.end(),
                                        [&](const TIdentMapEntry& e) { return e.Name == c.name; });
        ASSERT_NE(ident, idents.end()) << Utf8Encode(c.name);
        EXPECT_EQ(ident->Value, c.id) << Utf8Encode(c.name);
        EXPECT_EQ(ToQCursor(c.cursor).shape(), c.shape) << Utf8Encode(c.name);
    }
    EXPECT_EQ(ToQCursor(1).shape(), Qt::ArrowCursor) << "a number of no standard cursor";
}
