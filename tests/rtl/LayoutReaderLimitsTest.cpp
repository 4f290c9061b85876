// Layouts that a user may have cut short, nested without end or filled with many objects: each
// reads completely or raises EReadError, in bounded time and stack.

#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutReader.h"
#include "platform/rtl/LayoutWriter.h"
#include "tests/rtl/LayoutFixtures.h"
#include "tests/support/CpuTime.h"
#include "tests/support/TimingBound.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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

// Checks a few of the objects that SiblingLayout(count) gave root.
void ExpectSiblingsInReadingOrder(const TGadgetRoot& root, int count) {
    ASSERT_EQ(root.ComponentCount(), count);
    for (const int i : {0, count / 3, count - 1}) {
        const String name = u"G" + IntToStr(i);
        auto* gadget = dynamic_cast<TGadget*>(root.Components(i));
        ASSERT_NE(gadget, nullptr);
        EXPECT_EQ(gadget->Name(), name) << "in reading order";
        EXPECT_EQ(gadget->Left(), i);
        EXPECT_EQ(root.FindComponent(name), gadget);
    }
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

// Reading once searched every object read before for each new one's name, and freeing searched
// each object from the front of its owner's list: 100,000 objects took 15 s and more of an
// optimised build. Each object now comes and goes in constant time, so one root reads and frees
// many objects about as fast as many roots of 512 objects with as many in all, where either fault
// made it many times slower. Reading and freeing are timed apart, so that each fault shows against
// the cost of its own step. Both sides free their roots last first, each root its objects last
// first, so that the heap meets both alike; the sides are timed in turns, the least of the tries
// each. The one root's larger tables fall out of the caches, which makes its freeing up to three
// times slower on a busy machine: only at 131,072 objects does the search stand clear of that. The
// sanitizer build, which bounds no time, reads 8,192 objects through the same code.
TEST(LayoutReader, ReadsAndFreesManySiblingsInLinearTime) {
    constexpr int kCount = kOptimisedBuild ? 131072 : 8192;
    constexpr double kBound = 10;
    constexpr int kSmallRoots = kCount / 512;
    struct TLeastTook {
        TLeastTime Reading, Freeing;
    };
    const auto readingAndFreeing = [](int roots, TLeastTook& took) {
        const int count = kCount / roots;
        const std::string text = SiblingLayout(count);
        std::vector<std::unique_ptr<TGadgetRoot>> read(roots);
        took.Reading.Add(CpuTimeOf([&] {
            for (auto& root : read) {
                root = std::make_unique<TGadgetRoot>();
                ReadLayout(*root, text);
            }
        }));
        ExpectSiblingsInReadingOrder(*read.back(), count);
        took.Freeing.Add(CpuTimeOf([&read] { FreeLastFirst(read); }));
    };
    TLeastTook small, large;
    for (int attempt = 0; attempt < kTimedTries; ++attempt) {
        readingAndFreeing(kSmallRoots, small);
        readingAndFreeing(1, large);
    }
    EXPECT_TRUE(BelowTimeBound(large.Reading.Least() / small.Reading.Least(), kBound, "reading"))
        << "processor seconds to read " << kCount
        << " objects into one root: " << large.Reading.Least().count() << ", into " << kSmallRoots
        << " roots: " << small.Reading.Least().count();
    EXPECT_TRUE(BelowTimeBound(large.Freeing.Least() / small.Freeing.Least(), kBound, "freeing"))
        << "processor seconds to free " << kCount
        << " objects from one root: " << large.Freeing.Least().count() << ", from " << kSmallRoots
        << " roots: " << small.Freeing.Least().count();
}
