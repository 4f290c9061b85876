#include "platform/rtl/Classes.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::vector<String>* freed)
        : TComponent(owner)
        , FFreed(freed) {}
    ~TTracked() override { FFreed->push_back(Name()); }

private:
    std::vector<String>* FFreed;
};

class TSettingA : public TPersistent {};
class TSettingB : public TPersistent {};

} // namespace

TEST(TComponent, OwnerFreesWhatItOwnsLastCreatedFirst) {
    std::vector<String> freed;
    {
        TComponent owner(nullptr);
        for (const char16_t* name : {u"first", u"second", u"third"})
            (new TTracked(&owner, &freed))->SetName(name);
        EXPECT_EQ(owner.ComponentCount(), 3);
        EXPECT_EQ(owner.FindComponent(u"second")->Name(), u"second");
        EXPECT_EQ(owner.FindComponent(u"none"), nullptr);
    }
    EXPECT_EQ(freed, (std::vector<String>{u"third", u"second", u"first"}));
}

TEST(TComponent, FreedComponentLeavesItsOwner) {
    std::vector<String> freed;
    TComponent owner(nullptr);
    auto* child = new TTracked(&owner, &freed);
    delete child;
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(freed.size(), 1u);
}

TEST(TPersistent, AssignBetweenUnlikeClassesNamesBoth) {
    TSettingA a;
    TSettingB b;
    try {
        b.Assign(&a);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Cannot assign a TSettingA to a TSettingB");
        EXPECT_EQ(e.ClassName(), u"EConvertError");
    }
    EXPECT_THROW(b.Assign(nullptr), EConvertError);
}
