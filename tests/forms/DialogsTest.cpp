#include "platform/forms/Dialogs.h"

#include "platform/forms/Forms.h"

#include <gtest/gtest.h>
#include <vector>

TEST(MessageBox, GoesThroughTheReplaceableFunction) {
    struct Box {
        String text;
        String caption;
        TMsgDlgType type;
    };
    std::vector<Box> boxes;
    const TMessageBoxFunction previous =
        SetMessageBoxFunction([&](const String& text, const String& caption, TMsgDlgType type) {
            boxes.push_back({text, caption, type});
        });
    ShowMessage(u"Error: 1: broken");
    MessageBox(u"text", u"Application Error", mtError);
    SetMessageBoxFunction(previous);

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Error: 1: broken");
    EXPECT_EQ(boxes[0].caption, Application->Title()) << "the application's title";
    EXPECT_EQ(boxes[0].type, mtCustom);
    EXPECT_EQ(boxes[1].caption, u"Application Error");
    EXPECT_EQ(boxes[1].type, mtError);
}

TEST(MessageBox, ThePlatformBoxWritesToStderrWhereNoOneCouldClickIt) {
    SetMessageBoxFunction({});
    testing::internal::CaptureStderr();
    MessageBox(u"nobody sees this", u"Caption", mtCustom);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: nobody sees this\n");
}
