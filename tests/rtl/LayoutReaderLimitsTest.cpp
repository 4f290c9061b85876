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
// many objects about as fast as many roots of few objects with as many in all: up to twice as
// long, as its larger tables fall out of the caches, where either fault made it fifteen times
// slower and more. Reading and freeing are timed apart, so that each fault shows against the cost
// of its own step; each is the least of three tries.
TEST(LayoutReader, ReadsAndFreesManySiblingsInLinearTime) {
    constexpr int kCount = 32768;
    struct Took {
        std::chrono::duration<double> Reading, Freeing;
    };
    const auto readingAndFreeing = [](int roots) {
        const int count = kCount / roots;
        const std::string text = SiblingLayout(count);
        TLeastTime reading, freeing;
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::vector<std::unique_ptr<TGadgetRoot>> read(roots);
            reading.Add(CpuTimeOf([&] {
                for (auto& root : read) {
                    root = std::make_unique<TGadgetRoot>();
                    ReadLayout(*root, text);
                }
            }));
            ExpectSiblingsInReadingOrder(*read.back(), count);
            freeing.Add(CpuTimeOf([&read] { read.clear(); }));
        }
        return Took{reading.Least(), freeing.Least()};
    };
    const Took small = readingAndFreeing(64); // 512 objects each
    const Took large = readingAndFreeing(1);
    EXPECT_TRUE(BelowBound(large.Reading / small.Reading, 6, "reading"))
        << "processor seconds to read " << kCount
        << " objects into one root: " << large.Reading.count()
        << ", into 64 roots: " << small.Reading.count();
    EXPECT_TRUE(BelowBound(large.Freeing / small.Freeing, 6, "freeing"))
        << "processor seconds to free " << kCount
        << " objects from one root: " << large.Freeing.count()
        << ", from 64 roots: " << small.Freeing.count();
}
