/*
 * Runs the recording and playback coroutines to completion against scripted devices, and checks
 * the bytes, files and process-wide flags they leave. SetUp() puts the script's devices in place
 * and TearDown() resets the shared state, which would otherwise carry over from one test to the
 * next. The script is adjusted before the call whose outcome it decides.
 */
#include "platform/tasks/voice/task_voice_media.h"

#include "testing/run_task.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

class TaskVoiceMediaTest : public ::testing::Test {
protected:
    void SetUp() override { TaskVoiceMedia::setDevices(script.devices()); }
    void TearDown() override { TaskVoiceMedia::resetForTesting(); }

    // Gives the text of the exception, or "no failure" when the task ends normally, so a
    // comparison with an expected message fails in that case too.
    std::string failureOf(QCoro::Task<QByteArray> task) {
        try {
            runTask(std::move(task));
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    FakeVoiceScript script;
    TaskVoiceMedia media;
};

TEST_F(TaskVoiceMediaTest, ARecordingGivesItsBytesAndLeavesNoFile) {
    script.recordedBytes = "voice bytes";
    runTask(media.startRecording());
    runTask(media.startRecording());  // a second start changes nothing
    EXPECT_EQ(script.recordersMade, 1);
    EXPECT_TRUE(TaskVoiceMedia::isRecording());
    // Kept now, because the path is needed after the stop to show that the file is gone.
    const QString path = script.lastPath;
    EXPECT_TRUE(path.contains(QStringLiteral("task_voice_"))) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".m4a")));
    EXPECT_EQ(runTask(media.stopRecording()), QByteArray("voice bytes"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(TaskVoiceMedia::isRecording());
}

TEST_F(TaskVoiceMediaTest, TheRememberedPathServesWhenTheRecorderNamesNoFile) {
    script.nameFileOnStop = false;
    runTask(media.startRecording());
    EXPECT_EQ(runTask(media.stopRecording()), QByteArray("m4a"));
}

TEST_F(TaskVoiceMediaTest, FailuresToStartOrStopLeaveNoRecordingBehind) {
    script.denyMicrophone = true;
    EXPECT_THROW(runTask(media.startRecording()), MicrophoneDenied);
    EXPECT_FALSE(TaskVoiceMedia::isRecording());
    script.denyMicrophone = false;
    script.startFailure = QStringLiteral("device busy");
    EXPECT_THROW(runTask(media.startRecording()), std::runtime_error);
    EXPECT_FALSE(TaskVoiceMedia::isRecording());
    // Cleared because the start further down in this test has to succeed.
    script.startFailure.clear();

    EXPECT_EQ(failureOf(media.stopRecording()), "There is no active recording.");
    script.recordedBytes.clear();
    runTask(media.startRecording());
    const QString path = script.lastPath;
    EXPECT_EQ(failureOf(media.stopRecording()), "The recording is empty.");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(TaskVoiceMedia::isRecording());
}

TEST_F(TaskVoiceMediaTest, CancellingDeletesTheFile) {
    runTask(media.startRecording());
    const QString path = script.lastPath;
    ASSERT_TRUE(QFile::exists(path));
    runTask(media.cancelRecording());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(TaskVoiceMedia::isRecording());
    runTask(media.cancelRecording());  // nothing to cancel
}

TEST_F(TaskVoiceMediaTest, OnePlaybackAtATimeEndingWithItsMedia) {
    // The two callbacks add different amounts, so the total tells which ran: 10 is the second
    // alone, 1 the first alone and 11 both.
    int completed = 0;
    runTask(media.play("first", QString(), [&] { ++completed; }));
    ASSERT_EQ(script.plays.size(), 1u);
    EXPECT_EQ(script.plays[0].mimeType, QStringLiteral("audio/mp4"));
    runTask(media.play("second", QStringLiteral("audio/ogg"), [&] { completed += 10; }));
    EXPECT_EQ(script.stops, 1);  // the first was stopped
    EXPECT_EQ(script.plays[1].mimeType, QStringLiteral("audio/ogg"));
    script.endPlayback();
    // Completion is posted through a zero timer, so the event loop has to run before it can be
    // seen.
    ASSERT_TRUE(waitUntil([&] { return completed != 0; }));
    EXPECT_EQ(completed, 10);
    EXPECT_FALSE(TaskVoiceMedia::isPlaying());

    script.playFailure = QStringLiteral("cannot decode");
    EXPECT_THROW(runTask(media.play("third", QString(), {})), std::runtime_error);
    EXPECT_FALSE(TaskVoiceMedia::isPlaying());
}

}  // namespace
}  // namespace nuvra
