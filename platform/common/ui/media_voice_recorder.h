#pragma once

#include "platform/common/voice_devices.h"

#include <memory>

namespace nuvra {

// Qt Multimedia recording from the default microphone: AAC-LC in MPEG-4,
// 64 kbit/s, 44.1 kHz, one channel. Qt 6.4 has no permission request, so a
// missing input device or a resource error of the source counts as denied.
class MediaVoiceRecorder final : public VoiceRecorder {
public:
    MediaVoiceRecorder();
    ~MediaVoiceRecorder() override;

    QCoro::Task<> start(QString path) override;
    QCoro::Task<QString> stop() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nuvra
