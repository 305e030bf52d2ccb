#pragma once

#include "platform/common/voice_devices.h"

#include <memory>

namespace nuvra {

// Qt Multimedia playback of audio bytes from memory on the default output.
class MediaVoicePlayer final : public VoicePlayer {
public:
    MediaVoicePlayer();
    ~MediaVoicePlayer() override;

    void play(const QByteArray& bytes, const QString& mimeType, std::function<void()> onEnd) override;
    void stop() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nuvra
