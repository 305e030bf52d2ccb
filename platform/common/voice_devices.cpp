/*
 * Scripted recorder and player that touch no audio hardware: both hold a reference to one
 * FakeVoiceScript, take their outcome from it and write back what was done to them. devices()
 * captures the script's address in two factories, so the script must stay where it is while they
 * are used.
 */
#include "platform/common/voice_devices.h"

#include <QFile>

namespace nuvra {

namespace {

class FakeVoiceRecorder final : public VoiceRecorder {
public:
    explicit FakeVoiceRecorder(FakeVoiceScript& script) : script_(script) { ++script_.recordersMade; }

    QCoro::Task<> start(QString path) override {
        // A denial wins over startFailure, and either one leaves lastPath as it was.
        if (script_.denyMicrophone) throw MicrophoneDenied();
        if (!script_.startFailure.isEmpty()) throw std::runtime_error(script_.startFailure.toStdString());
        script_.lastPath = path;
        path_ = path;
        co_return;
    }

    QCoro::Task<QString> stop() override {
        ++script_.recordersStopped;
        QFile file(path_);
        // This runs even when nameFileOnStop is false, so a test can still look for the recording
        // at lastPath.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(script_.recordedBytes);
        co_return script_.nameFileOnStop ? path_ : QString();
    }

private:
    FakeVoiceScript& script_;
    QString path_;
};

class FakeVoicePlayer final : public VoicePlayer {
public:
    explicit FakeVoicePlayer(FakeVoiceScript& script) : script_(script) {}
    // Drops the callback, so endPlayback() after the player is gone calls nothing.
    ~FakeVoicePlayer() override { script_.endCurrent = {}; }

    void play(const QByteArray& bytes, const QString& mimeType, std::function<void()> onEnd) override {
        if (!script_.playFailure.isEmpty()) throw std::runtime_error(script_.playFailure.toStdString());
        script_.plays.push_back({bytes, mimeType});
        script_.endCurrent = [onEnd] {
            if (onEnd) onEnd();
        };
    }
    void stop() override { ++script_.stops; }

private:
    FakeVoiceScript& script_;
};

}  // namespace

VoiceDevices FakeVoiceScript::devices() {
    return {[this] { return std::unique_ptr<VoiceRecorder>(new FakeVoiceRecorder(*this)); },
            [this] { return std::unique_ptr<VoicePlayer>(new FakeVoicePlayer(*this)); }};
}

}  // namespace nuvra
