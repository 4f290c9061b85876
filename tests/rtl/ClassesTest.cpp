/*
 * Checks TComponent ownership and TPersistent::Assign errors. TTracked logs its name into a shared
 * vector as it is destroyed, which shows the order in which an owner frees its children. TListener
 * logs each Notification it receives, which shows who hears of insertions and removals. The
 * ownership tests create children with new and never delete them themselves where the owner must
 * do it. Other tests delete children directly to check that the owner's list, its creation order
 * and FindComponent by name stay consistent. The free-notification tests rely on sanitizers to
 * catch any link left after either side is freed.
 */
#include "platform/rtl/Classes.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::vector<String>* freed)
        : TComponent(owner)
        , FFreed(freed) {}
    // Reads Name() in the derived destructor, before the base TComponent part is torn down, and
    // records it.
    ~TTracked() override { FFreed->push_back(Name()); }

private:
    std::vector<String>* FFreed;
};

// Logs what it hears, as "<heard component's name> removed".
class TListener : public TComponent {
public:
    TListener(TComponent* owner, const char16_t* name, std::vector<String>* heard)
        : TComponent(owner)
        , FHeard(heard) {
        SetName(name);
    }

protected:
    // The base Notification runs first, then the event is logged with this component's name.
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        // A component named while its constructor runs is still unnamed here, so its name is empty
        // in the log.
        FHeard->push_back(Name() + u" hears " + component->Name() +
                          (operation == opInsert ? u" inserted" : u" removed"));
    }

private:
    std::vector<String>* FHeard;
};

// Two unrelated TPersistent classes with no Assign of their own, to provoke the conversion error.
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
    // The owner's destruction freed the children in reverse creation order.
    EXPECT_EQ(freed, (std::vector<String>{u"third", u"second", u"first"}));
}

TEST(TComponent, FreedComponentLeavesItsOwner) {
    std::vector<String> freed;
    TComponent owner(nullptr);
    auto* child = new TTracked(&owner, &freed);
    // Deleting a child directly must also take it out of the owner's list.
    delete child;
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(freed.size(), 1u);
}

TEST(TComponent, KeepsCreationOrderAndFindsByNameWhateverLeavesOrIsRenamed) {
    std::vector<String> freed;
    TComponent owner(nullptr);
    std::vector<TTracked*> children;
    // "b" appears twice, for the tie rule checked below.
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"b"}) {
        children.push_back(new TTracked(&owner, &freed));
        children.back()->SetName(name);
    }
    const auto names = [&owner] {
        std::vector<String> list;
        for (int i = 0; i < owner.ComponentCount(); ++i)
            list.push_back(owner.Components(i)->Name());
        return list;
    };
    EXPECT_EQ(owner.FindComponent(u"b"), children[1]) << "the first created of equal names";
    EXPECT_EQ(owner.FindComponent(u"B"), nullptr) << "names compare with their letter case";

    delete children[1]; // from the middle
    delete children[0]; // from the front
    // Deletions from the front and the middle keep the rest in creation order.
    EXPECT_EQ(names(), (std::vector<String>{u"c", u"d", u"e", u"b"}));
    // With children[1] gone, the later "b" is the only match.
    EXPECT_EQ(owner.FindComponent(u"b"), children[5]);
    EXPECT_EQ(owner.FindComponent(u"a"), nullptr);

    // Renaming takes effect for lookup at once: the old name no longer matches.
    children[3]->SetName(u"z");
    EXPECT_EQ(owner.FindComponent(u"d"), nullptr);
    EXPECT_EQ(owner.FindComponent(u"z"), children[3]);
    children[5]->SetName(u"c");
    // Two components are now named "c". The one created earlier wins, whatever order the names
    // were given in.
    EXPECT_EQ(owner.FindComponent(u"c"), children[2]) << "created before the renamed one";
    delete children[2];
    // Deleting the earlier "c" leaves the renamed one as the match.
    EXPECT_EQ(owner.FindComponent(u"c"), children[5]);

    auto* added = new TTracked(&owner, &freed);
    added->SetName(u"new");
    // A new component goes to the end of the order.
    EXPECT_EQ(names(), (std::vector<String>{u"z", u"e", u"c", u"new"}));
    // Four components means valid indexes 0..3. Both 4 and -1 throw std::out_of_range.
    EXPECT_THROW(owner.Components(4), std::out_of_range);
    EXPECT_THROW(owner.Components(-1), std::out_of_range);
}

TEST(TComponent, FreeingChildrenFirstCreatedFirstKeepsTheRestInOrder) {
    std::vector<String> freed;
    TComponent owner(nullptr);
    for (int i = 0; i < 1000; ++i)
        (new TTracked(&owner, &freed))->SetName(IntToStr(i));
    // Deleting the front child 990 times checks that removal from the front keeps the order intact
    // each time.
    for (int i = 0; i < 990; ++i) {
        ASSERT_EQ(owner.Components(0)->Name(), IntToStr(i));
        delete owner.Components(0);
    }
    ASSERT_EQ(owner.ComponentCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(owner.Components(i)->Name(), IntToStr(990 + i));
        // Lookup by name still finds each survivor at its current index.
        EXPECT_EQ(owner.FindComponent(IntToStr(990 + i)), owner.Components(i));
    }
    EXPECT_EQ(owner.FindComponent(u"989"), nullptr);
}

// Under the sanitizers, a link left behind by either would be a use after free.
TEST(TComponent, FreeNotificationTellsWhicheverOfTheTwoIsLeft) {
    struct Case {
        bool askerFirst;
        bool freeAskerFirst;
        String heard;
    } cases[] = {
        {true, true, u"menu hears control removed"},
        {true, false, u"control hears menu removed"},
        {false, true, u"menu hears control removed"},
        {false, false, u"control hears menu removed"},
    };
    // Each case creates both components with no owner, links them, and frees them in the chosen
    // order. Only the survivor hears of the first removal.
    for (const Case& c : cases) {
        std::vector<String> heard;
        auto* control = new TListener(nullptr, u"control", &heard);
        auto* menu = new TListener(nullptr, u"menu", &heard);
        if (c.askerFirst)
            control->FreeNotification(menu);
        else
            menu->FreeNotification(control);
        // Linking the same pair again, from whichever side, must not add a second link or a second
        // message.
        control->FreeNotification(menu); // asked again: one link
        delete (c.freeAskerFirst ? static_cast<TComponent*>(control) : menu);
        // When the second one is freed, the link is already gone, so nothing more is heard.
        delete (c.freeAskerFirst ? static_cast<TComponent*>(menu) : control);
        EXPECT_EQ(heard, std::vector<String>{c.heard}) << c.askerFirst << c.freeAskerFirst;
    }
}

TEST(TComponent, RemoveFreeNotificationUnlinksBothWays) {
    std::vector<String> heard;
    TListener a(nullptr, u"a", &heard);
    {
        TListener b(nullptr, u"b", &heard);
        TListener c(nullptr, u"c", &heard);
        // Links a to b and to c. The link to itself and the nullptr call must add nothing that
        // shows in the log below.
        a.FreeNotification(&b);
        a.FreeNotification(&c);
        a.FreeNotification(&a);
        a.FreeNotification(nullptr);
        // Removes the a-b link from both sides, so freeing b at the end of the block tells a
        // nothing.
        b.RemoveFreeNotification(&a);
    }
    // c is freed before b, and only the a-c link is left to report.
    EXPECT_EQ(heard, std::vector<String>{u"a hears c removed"});
}

TEST(TComponent, AnOwnerHearsOfWhatItComesToOwnAndOfWhatIsFreed) {
    std::vector<String> heard;
    TListener owner(nullptr, u"owner", &heard);
    // Inserted into the owner before SetName, which is why the insertion messages below show an
    // empty name.
    auto* first = new TComponent(&owner); // unnamed while its constructor runs
    first->SetName(u"first");
    (new TComponent(&owner))->SetName(u"second");
    delete first;
    // DestroyComponents frees the remaining child while the owner lives, so the owner hears its
    // removal.
    owner.DestroyComponents();
    EXPECT_EQ(heard,
              (std::vector<String>{u"owner hears  inserted", u"owner hears  inserted",
                                   u"owner hears first removed", u"owner hears second removed"}));
}

TEST(TPersistent, AssignBetweenUnlikeClassesNamesBoth) {
    TSettingA a;
    TSettingB b;
    try {
        b.Assign(&a);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        // The message names the source class first and the target class second.
        EXPECT_EQ(e.Message(), u"Cannot assign a TSettingA to a TSettingB");
        EXPECT_EQ(e.ClassName(), u"EConvertError");
    }
    // A null source is refused with the same exception type.
    EXPECT_THROW(b.Assign(nullptr), EConvertError);
}
