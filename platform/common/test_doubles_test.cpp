#include "platform/common/external_opener.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/sound_player.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using nuvra::testing::runTask;

TEST(RecordingExternalOpenerTest, AppliesTheBrowserRule) {
    RecordingExternalOpener opener;
    EXPECT_TRUE(opener.openUrl(QUrl("https://example.test/help")));
    EXPECT_FALSE(opener.openUrl(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(opener.openUrl(QUrl("javascript:alert(1)")));
    // Opened and refused URLs go to separate lists: the https address to one, the file and
    // javascript ones to the other.
    ASSERT_EQ(opener.openedUrls.size(), 1u);
    EXPECT_EQ(opener.refusedUrls.size(), 2u);
    opener.succeed = false;
    EXPECT_FALSE(opener.openFile("/tmp/x.pdf"));
    // The path is recorded even though the call reported failure.
    EXPECT_EQ(opener.openedFiles, std::vector<QString>{"/tmp/x.pdf"});
}

TEST(ScriptedFileDialogServiceTest, AnswersInOrderAndCancelsWhenEmpty) {
    ScriptedFileDialogService dialogs;
    dialogs.openAnswers.push_back({{"a.png", "/tmp/a.png", "A"}, {"b.png", "/tmp/b.png", "B"}});
    OpenFilesRequest single;
    single.extensions = {"png"};
    const auto picked = runTask(dialogs.openFiles(single));
    // The scripted answer holds two files, yet a request that sets nothing but its extensions gets
    // the first alone.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].name, "a.png");
    // The one scripted answer is used up, so this call reads as a cancelled dialog. It is still
    // recorded, which makes two requests.
    EXPECT_TRUE(runTask(dialogs.openFiles({})).empty());
    EXPECT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(dialogs.openRequests[0].extensions, QStringList{"png"});

    dialogs.saveAnswers.push_back(QString("/tmp/out.xlsx"));
    EXPECT_EQ(runTask(dialogs.saveLocation({"Save", "out.xlsx", {"xlsx"}})), QString("/tmp/out.xlsx"));
    EXPECT_EQ(runTask(dialogs.saveLocation({})), std::nullopt);
    EXPECT_EQ(dialogs.saveRequests[0].suggestedName, "out.xlsx");
}

TEST(RecordingSoundPlayerTest, RecordsCallsAndState) {
    RecordingSoundPlayer player;
    player.playBytes("RIFF", "audio/wav");
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    player.playUrl(QUrl("https://example.test/beep.mp3"));
    ASSERT_EQ(player.calls.size(), 3u);
    EXPECT_EQ(player.calls[0].kind, RecordingSoundPlayer::Call::Bytes);
    EXPECT_EQ(player.calls[0].mimeType, "audio/wav");
    EXPECT_EQ(player.calls[2].url, QUrl("https://example.test/beep.mp3"));
}
