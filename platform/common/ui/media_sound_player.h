#pragma once

#include "platform/common/sound_player.h"

#include <memory>

namespace nuvra {

// Qt Multimedia playback on the default audio output; silent when the media
// back end cannot play on this machine.
class MediaSoundPlayer final : public SoundPlayer {
public:
    MediaSoundPlayer();
    ~MediaSoundPlayer() override;

    void playBytes(const QByteArray& bytes, const QString& mimeType) override;
    void playUrl(const QUrl& url) override;
    void stop() override;
    bool isPlaying() const override;
    // False when the back end is missing or incomplete: every call is then a no-op.
    bool canPlay() const;

    // A file name whose suffix tells the decoder the format ("sound.mp3").
    static QString formatHint(const QString& mimeType);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nuvra
