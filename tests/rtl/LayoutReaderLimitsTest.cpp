// Layouts that a user may have cut short, nested without end or filled with many objects: each
// reads completely or raises EReadError, in bounded time and stack.

#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutReader.h"
#include "platform/rtl/LayoutWriter.h"
#include "tests/rtl/LayoutFixtures.h"
#include "tests/support/CpuTime.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// depth objects of a registered class, each inside the one before, all inside the root.
std::string NestedLayout(int depth) {
    std::string text = "object Root: TGadgetRoot\n";
    for (int i = 0; i < depth; ++i)
        text += "object G" + std::to_string(i) + ": TLoneGadget\n";
    for (int i = 0; i <= depth; ++i)
        text += "end\n";
    return text;
}

// count objects side by side in the root, G0 to G<count - 1>, each with its number as Left.
std::string SiblingLayout(int count) {
    std::string text = "object Root: TGadgetRoot\n";
    for (int i = 0; i < count; ++i)
        text += "  object G" + std::to_string(i) +
                ": TLoneGadget\n    Left = " + std::to_string(i) + "\n  end\n";
    return text + "end\n";
}

} // namespace

TEST(LayoutReader, EveryCutOfALayoutLoadsCompletelyOrRaisesTheReadError) {
    // Only a cut that keeps the root's "end" keeps the whole layout.
    const std::size_t complete = kGadgetLayout.rfind("end") + 3;
    for (std::size_t length = 0; length <= kGadgetLayout.size(); ++length) {
        const std::string_view cut = kGadgetLayout.substr(0, length);
        TGadgetRoot root;
        if (length < complete) {
            EXPECT_THROW(ReadLayout(root, cut), EReadError) << "cut after byte " << length;
        } else {
            ReadLayout(root, cut);
            EXPECT_EQ(WriteLayout(root), kGadgetLayout) << "cut after byte " << length;
        }
    }
}

TEST(LayoutReader, NestingDeeperThanTheLimitRaisesTheReadError) {
    // The root and 255 objects inside it make the 256 levels that a layout may have.
    {
        TGadgetRoot root;
        ReadLayout(root, NestedLayout(255));
        ASSERT_EQ(root.ComponentCount(), 255);
        EXPECT_EQ(root.Components(254)->GetParentComponent(), root.Components(253));
    }
    // The object on line depth + 1 is the one too deep.
    for (const int depth : {256, 30000, 100000}) {
        TGadgetRoot root;
        try {
            ReadLayout(root, NestedLayout(depth));
            ADD_FAILURE() << depth << " levels read without error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), u"Objects nested more than 256 deep (line 257)") << depth;
        }
    }
}

TEST(LayoutReader, ReadsAndFreesManySiblingsInLinearTime) {
    // Reading and freeing once took quadratic time: 100,000 objects took 15 s and more of an
    // optimised build, twice as many four times that. Linear time stays far below the bound also
    // under the sanitizers.
    constexpr int kCount = 200000;
    const std::string text = SiblingLayout(kCount);
    const auto took = CpuTimeOf([&] {
        TGadgetRoot root;
        ReadLayout(root, text);
        ASSERT_EQ(root.ComponentCount(), kCount);
        for (const int i : {0, 4711, kCount - 1}) {
            const String name = u"G" + IntToStr(i);
            auto* gadget = dynamic_cast<TGadget*>(root.Components(i));
            ASSERT_NE(gadget, nullptr);
            EXPECT_EQ(gadget->Name(), name) << "in reading order";
            EXPECT_EQ(gadget->Left(), i);
            EXPECT_EQ(root.FindComponent(name), gadget);
        }
    });
    EXPECT_LT(took.count(), 30.0) << "processor seconds to read and free " << kCount << " objects";
}
