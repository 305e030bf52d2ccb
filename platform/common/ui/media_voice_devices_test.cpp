/*
 * Checks that the voice player and the voice recorder refuse with an exception, and do not crash,
 * when there is nothing to play or no microphone to record from.
 */
#include "platform/common/ui/media_backend.h"
#include "platform/common/ui/media_voice_player.h"
#include "platform/common/ui/media_voice_recorder.h"

#include <QCoro/QCoroTask>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(MediaVoicePlayerTest, NothingToPlayFailsWithoutAPlayer) {
    MediaVoicePlayer player;
    bool ended = false;
    // Either check in play() gives this exception type, so the test passes with or without a back
    // end. Neither gets as far as storing the callback.
    EXPECT_THROW(player.play({}, QStringLiteral("audio/mp4"), [&ended] { ended = true; }), std::runtime_error);
    player.stop();
    EXPECT_FALSE(ended);
}

// Without a microphone (as on a build machine) a recording is refused, not crashed.
TEST(MediaVoiceRecorderTest, NoMicrophoneMeansDenied) {
    if (MediaBackend::canPlay() && !QMediaDevices::defaultAudioInput().isNull()) GTEST_SKIP() << "this machine has a microphone";
    QTemporaryDir dir;
    MediaVoiceRecorder recorder;
    bool failed = false;
    // The closure must outlive the coroutine, because the captured references live in it and not
    // in the coroutine frame.
    auto attempt = [&]() -> QCoro::Task<> {
        try {
            auto starting = recorder.start(dir.filePath(QStringLiteral("note.m4a")));
            co_await std::move(starting);
        } catch (const std::runtime_error&) {
            failed = true;
        }
    };
    auto running = attempt();
    QCoreApplication::processEvents();
    EXPECT_TRUE(failed);
}
