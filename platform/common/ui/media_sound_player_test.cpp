#include "platform/common/ui/media_sound_player.h"

#include <gtest/gtest.h>

using namespace nuvra;

TEST(MediaSoundPlayerTest, FormatHints) {
    EXPECT_EQ(MediaSoundPlayer::formatHint("audio/mpeg"), "sound.mp3");
    EXPECT_EQ(MediaSoundPlayer::formatHint("Audio/WAV; codecs=1"), "sound.wav");
    EXPECT_EQ(MediaSoundPlayer::formatHint("audio/ogg"), "sound.ogg");
    EXPECT_EQ(MediaSoundPlayer::formatHint("text/plain"), "");
    EXPECT_EQ(MediaSoundPlayer::formatHint(""), "");
}

TEST(MediaSoundPlayerTest, NothingToPlayLeavesItStopped) {
    MediaSoundPlayer player;
    player.playBytes({}, "audio/wav");
    EXPECT_FALSE(player.isPlaying());
    player.playUrl(QUrl());
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}
