/*
 * Records the default microphone to a file, with coroutines that finish once the recorder has
 * really changed state. start() checks the back end and the device before making any capture
 * object, then waits for the recording state; stop() waits for the stopped state and returns the
 * file's path. Both share the recorder in impl_, which start() creates.
 */
#include "platform/common/ui/media_voice_recorder.h"

#include "platform/common/ui/media_backend.h"

#include <QCoro/QCoroSignal>

#include <QAudioDevice>
#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

namespace nuvra {

namespace {

// Limits each single wait for a signal, not the whole operation.
constexpr std::chrono::seconds kStateChangeLimit{10};

// Waits for the recorder to reach `wanted` or to report an error.
QCoro::Task<> awaitState(QMediaRecorder& recorder, QMediaRecorder::RecorderState wanted) {
    // The state is tested before waiting, so a change that has already happened needs no further
    // signal. A recorder error ends the loop without a throw; start() reads it afterwards.
    while (recorder.recorderState() != wanted && recorder.error() == QMediaRecorder::NoError) {
        auto changing = qCoro(&recorder, &QMediaRecorder::recorderStateChanged, kStateChangeLimit);
        const auto changed = co_await std::move(changing);
        if (!changed) throw std::runtime_error("The recorder did not answer.");
    }
}

}  // namespace

struct MediaVoiceRecorder::Impl {
    QAudioInput input;
    QMediaCaptureSession session;
    QMediaRecorder recorder;
};

MediaVoiceRecorder::MediaVoiceRecorder() = default;

MediaVoiceRecorder::~MediaVoiceRecorder() {
    // A destructor cannot co_await, so the recorder is told to stop and its final state is not
    // awaited.
    if (impl_ && impl_->recorder.recorderState() != QMediaRecorder::StoppedState) impl_->recorder.stop();
}

QCoro::Task<> MediaVoiceRecorder::start(QString path) {
    // Making Qt media objects without a working back end crashes.
    if (!MediaBackend::canPlay()) throw std::runtime_error("Audio recording is not available on this computer.");
    if (QMediaDevices::defaultAudioInput().isNull()) throw MicrophoneDenied();
    impl_ = std::make_unique<Impl>();
    impl_->session.setAudioInput(&impl_->input);
    impl_->session.setRecorder(&impl_->recorder);
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    QMediaRecorder& recorder = impl_->recorder;
    recorder.setMediaFormat(format);
    recorder.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    recorder.setAudioBitRate(64000);
    recorder.setAudioSampleRate(44100);
    recorder.setAudioChannelCount(1);
    recorder.setOutputLocation(QUrl::fromLocalFile(path));
    recorder.record();
    auto starting = awaitState(recorder, QMediaRecorder::RecordingState);
    co_await std::move(starting);
    // Tested before the general case, which would turn a denied microphone into a plain
    // runtime_error.
    if (recorder.error() == QMediaRecorder::ResourceError) throw MicrophoneDenied();
    if (recorder.error() != QMediaRecorder::NoError) throw std::runtime_error(recorder.errorString().toStdString());
}

QCoro::Task<QString> MediaVoiceRecorder::stop() {
    // Without an earlier start() there is no file, which the empty path tells the caller.
    if (!impl_) co_return QString();
    impl_->recorder.stop();
    auto stopping = awaitState(impl_->recorder, QMediaRecorder::StoppedState);
    co_await std::move(stopping);
    // Asks the recorder for the path, because Qt may write to a location that differs from the
    // requested one.
    co_return impl_->recorder.actualLocation().toLocalFile();
}

}  // namespace nuvra
