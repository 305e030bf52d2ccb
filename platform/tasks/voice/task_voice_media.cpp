/*
 * Records a voice clip into a private temporary file, returns its bytes and deletes the file; also
 * plays clips given as bytes. The methods reach their devices through state(), whose factories
 * make each recorder and player. The coroutines suspend while a device works, and another call can
 * change the shared state meanwhile, so they remember which recorder or player they began with and
 * compare it before clearing the shared one. A non-null recorder or player is what counts as
 * recording or playing.
 */
#include "platform/tasks/voice/task_voice_media.h"

#include "platform/common/private_temp.h"
#include "platform/common/ui/media_voice_player.h"
#include "platform/common/ui/media_voice_recorder.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace nuvra {

namespace {

VoiceDevices mediaDevices() {
    return {[] { return std::unique_ptr<VoiceRecorder>(new MediaVoiceRecorder); },
            [] { return std::unique_ptr<VoicePlayer>(new MediaVoicePlayer); }};
}

// The one recorder and player of the process; all on the UI event loop.
struct VoiceState {
    VoiceDevices devices = mediaDevices();
    std::unique_ptr<VoiceRecorder> recorder;
    QString path;
    std::unique_ptr<VoicePlayer> player;
};

VoiceState& state() {
    static VoiceState shared;
    return shared;
}

void removeFile(const QString& path) {
    if (!path.isEmpty() && QFile::exists(path)) QFile::remove(path);
}

// A new file in the user's private folder, named after the current time.
QString newRecordingPath() {
    const QString name = QStringLiteral("task_voice_%1.m4a").arg(QDateTime::currentMSecsSinceEpoch());
    const std::unique_ptr<QFile> file = createPrivateTempFile(name);
    const QString path = file->fileName();
    file->close();
    return path;
}

// Forgets the recorder and path; the recorder is disposed later, outside the
// coroutine frame that may still be inside one of its calls.
void release() {
    VoiceState& shared = state();
    shared.path.clear();
    if (shared.recorder) {
        // The zero timer's functor keeps the recorder alive until the event loop has run it, while
        // isRecording() turns false at once.
        std::shared_ptr<VoiceRecorder> gone(shared.recorder.release());
        QTimer::singleShot(0, [gone] {});
    }
}

void dropPlayer() {
    // Taken out of the shared state before stop(), so an end reported from inside stop() finds no
    // current player and is dropped by the check in play().
    std::unique_ptr<VoicePlayer> player = std::move(state().player);
    if (player) player->stop();
}

}  // namespace

QCoro::Task<> TaskVoiceMedia::startRecording() {
    VoiceState& shared = state();
    if (shared.recorder) co_return;
    // Set before the first suspension, so a second start that arrives while this one waits returns
    // at the check above.
    shared.recorder = shared.devices.makeRecorder();
    VoiceRecorder* recorder = shared.recorder.get();
    QString path;
    try {
        path = newRecordingPath();
        shared.path = path;
        auto starting = recorder->start(path);
        co_await std::move(starting);
    } catch (...) {
        // A cancel during the wait may have released this recorder already, and a newer recording
        // may stand in its place; that one must be left alone.
        if (shared.recorder.get() == recorder) release();
        removeFile(path);
        throw;
    }
}

QCoro::Task<QByteArray> TaskVoiceMedia::stopRecording() {
    VoiceState& shared = state();
    if (!shared.recorder) throw StateError("There is no active recording.");
    VoiceRecorder* recorder = shared.recorder.get();
    const QString remembered = shared.path;
    // With a.m4a remembered and b.m4a reported, the bytes come from b.m4a and both files go; with
    // an empty report a.m4a is read.
    QString path = remembered;
    try {
        auto stopping = recorder->stop();
        const QString written = co_await std::move(stopping);
        if (!written.isEmpty()) path = written;
    } catch (...) {
        if (shared.recorder.get() == recorder) release();
        removeFile(path);
        throw;
    }
    if (shared.recorder.get() == recorder) release();
    // The file made for the recorder, when it wrote somewhere else.
    if (path != remembered) removeFile(remembered);
    if (path.isEmpty()) throw StateError("The recording file is missing.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        removeFile(path);
        throw StateError("The recording file is missing.");
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // Removed before the emptiness check, so a recording of zero bytes leaves no file either.
    removeFile(path);
    if (bytes.isEmpty()) throw StateError("The recording is empty.");
    co_return bytes;
}

QCoro::Task<> TaskVoiceMedia::cancelRecording() {
    VoiceState& shared = state();
    VoiceRecorder* recorder = shared.recorder.get();
    const QString path = shared.path;
    if (recorder != nullptr) {
        try {
            auto stopping = recorder->stop();
            co_await std::move(stopping);
        } catch (const std::exception&) {
            // The file goes anyway.
        }
    }
    // Without a recorder both sides are null, and release() merely clears the path.
    if (shared.recorder.get() == recorder) release();
    removeFile(path);
}

QCoro::Task<> TaskVoiceMedia::play(QByteArray bytes, QString mimeType, std::function<void()> onComplete) {
    auto stopping = stopPlayback();
    co_await std::move(stopping);
    VoiceState& shared = state();
    shared.player = shared.devices.makePlayer();
    VoicePlayer* player = shared.player.get();
    // The player pointer is only compared, never dereferenced, since that player may be gone when
    // the end is reported.
    std::function<void()> onEnd = [player, onComplete] {
        // Only the end of the playback that is still current counts.
        if (state().player.get() != player) return;
        // Deferred so that the player is not destroyed inside its own callback. It is dropped
        // before onComplete runs, so the handler can start another playback.
        QTimer::singleShot(0, [player, onComplete] {
            if (state().player.get() == player) dropPlayer();
            if (onComplete) onComplete();
        });
    };
    try {
        player->play(bytes, mimeType.isEmpty() ? QStringLiteral("audio/mp4") : mimeType, std::move(onEnd));
    } catch (...) {
        if (shared.player.get() == player) shared.player.reset();
        throw;
    }
}

QCoro::Task<> TaskVoiceMedia::stopPlayback() {
    dropPlayer();
    co_return;
}

bool TaskVoiceMedia::isRecording() { return state().recorder != nullptr; }
bool TaskVoiceMedia::isPlaying() { return state().player != nullptr; }

// A recorder or player already made stays in use; the new factories serve the next start or play.
void TaskVoiceMedia::setDevices(VoiceDevices devices) { state().devices = std::move(devices); }

void TaskVoiceMedia::resetForTesting() {
    VoiceState& shared = state();
    shared.recorder.reset();
    removeFile(shared.path);
    shared.path.clear();
    shared.player.reset();
    shared.devices = mediaDevices();
}

}  // namespace nuvra
