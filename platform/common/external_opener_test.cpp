/*
 * Checks that the recording opener accepts an https URL and refuses file and javascript ones.
 */
#include "platform/common/external_opener.h"

#include <gtest/gtest.h>

using namespace nuvra;

TEST(RecordingExternalOpenerTest, AppliesTheBrowserRule) {
    RecordingExternalOpener opener;
    EXPECT_TRUE(opener.openUrl(QUrl("https://example.test/help")));
    EXPECT_FALSE(opener.openUrl(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(opener.openUrl(QUrl("javascript:alert(1)")));
    ASSERT_EQ(opener.openedUrls.size(), 1u);
    EXPECT_EQ(opener.refusedUrls.size(), 2u);
    // The path is recorded even when the answer is false.
    opener.succeed = false;
    EXPECT_FALSE(opener.openFile("/tmp/x.pdf"));
    EXPECT_EQ(opener.openedFiles, std::vector<QString>{"/tmp/x.pdf"});
}
