// The registered-class list: order by description without regard to case, the hint after '|'
// left out of the order, one entry per class, lookup by the exact class name.

#include "platform/editors/RegisteredClasses.h"

#include "platform/rtl/Classes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using TClassReference = const TMetaClass<TObject>*;

// Four classes declared out of alphabetical order, each with its own class name for
// FindByClassName to match.
const TMetaClass<TObject> kGamma{u"TGamma", nullptr};
const TMetaClass<TObject> kAlpha{u"TAlpha", nullptr};
const TMetaClass<TObject> kBeta{u"TBeta", nullptr};
const TMetaClass<TObject> kDelta{u"TDelta", nullptr};

// Reads the descriptions in index order, so a test compares the list's whole order at once.
std::vector<String> Descriptions(const TqcRegisteredClasses<TClassReference>& list) {
    std::vector<String> descriptions;
    for (int i = 0; i < list.Count(); ++i)
        descriptions.push_back(list.Descriptions(i));
    return descriptions;
}

} // namespace

TEST(TqcRegisteredClasses, UnsortedKeepsTheOrderOfRegistrationUntilSorted) {
    TqcRegisteredClasses<TClassReference> list;
    EXPECT_FALSE(list.Sorted());
    list.Register(&kGamma, u"gamma");
    list.Register(&kAlpha, u"Alpha");
    list.Register(&kBeta, u"BETA");
    EXPECT_EQ(Descriptions(list), (std::vector<String>{u"gamma", u"Alpha", u"BETA"}));
    // Turning sorting on reorders the entries already registered, without regard to case, and each
    // class moves with its description, as Items(0) shows.
    list.SetSorted(true);
    EXPECT_EQ(Descriptions(list), (std::vector<String>{u"Alpha", u"BETA", u"gamma"}));
    EXPECT_EQ(list.Items(0), &kAlpha);
}

TEST(TqcRegisteredClasses, SortedStaysSortedAndComparesOnlyBeforeTheHint) {
    TqcRegisteredClasses<TClassReference> list;
    list.SetSorted(true);
    // Whole texts would put "b|a" before "b0"; before the hint it is "b" against "b0".
    list.Register(&kGamma, u"b0");
    list.Register(&kAlpha, u"B|z hint");
    list.Register(&kBeta, u"a|zzz");
    list.Register(&kDelta, u"C");
    // Case is ignored, so "B" compares as a prefix of "b0" and sorts before it; "a|zzz" leads on
    // its "a" alone.
    EXPECT_EQ(Descriptions(list), (std::vector<String>{u"a|zzz", u"B|z hint", u"b0", u"C"}));
}

TEST(TqcRegisteredClasses, AClassIsRegisteredOnce) {
    TqcRegisteredClasses<TClassReference> list;
    list.SetSorted(true);
    list.Register(&kAlpha, u"First");
    // A second Register of the same class is ignored: the count stays one and the first
    // description is kept.
    list.Register(&kAlpha, u"Again");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Descriptions(0), u"First");
}

TEST(TqcRegisteredClasses, FindByClassNameMatchesExactly) {
    TqcRegisteredClasses<TClassReference> list;
    list.SetSorted(true);
    list.Register(&kAlpha, u"Alpha");
    list.Register(&kBeta, u"Beta");
    EXPECT_EQ(list.FindByClassName(u"TBeta"), &kBeta);
    EXPECT_EQ(list.FindByClassName(u"TAlpha"), &kAlpha);
    // The lookup is by class name, exact in case and length; a description, a shorter prefix, an
    // unregistered class and the empty string all give nullptr.
    for (const char16_t* name : {u"tbeta", u"TBETA", u"Beta", u"TBet", u"TGamma", u""})
        EXPECT_EQ(list.FindByClassName(name), nullptr) << Utf8Encode(name);
}
