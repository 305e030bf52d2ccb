/*
 * Drives the recording player through play, stop and play again, then reads back its log.
 */
#include "platform/common/sound_player.h"

#include <gtest/gtest.h>

using namespace nuvra;

TEST(RecordingSoundPlayerTest, RecordsCallsAndState) {
    RecordingSoundPlayer player;
    player.playBytes("RIFF", "audio/wav");
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    player.playUrl(QUrl("https://example.test/beep.mp3"));
    // The stop is logged as well, so the URL play sits at index 2.
    ASSERT_EQ(player.calls.size(), 3u);
    EXPECT_EQ(player.calls[0].kind, RecordingSoundPlayer::Call::Bytes);
    EXPECT_EQ(player.calls[0].mimeType, "audio/wav");
    EXPECT_EQ(player.calls[2].url, QUrl("https://example.test/beep.mp3"));
}
