/*
 * Plays one sound at a time, from memory or from a URL, through a QMediaPlayer made once in the
 * constructor. The impl_ pointer is also the availability flag: it stays null when the back end
 * cannot play, and the playback methods check it before touching Qt. Both play methods call stop()
 * first, so a new request ends the current sound even when there is then nothing to play.
 */
#include "platform/common/ui/media_sound_player.h"

#include "platform/common/ui/media_backend.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

namespace nuvra {

struct MediaSoundPlayer::Impl {
    QAudioOutput output;
    QMediaPlayer player;
    std::unique_ptr<QBuffer> buffer;  // must outlive its use as the source
};

// Without a usable back end no Qt media object is made at all: making one is
// what crashes, and a silent player is all a caller can be given.
MediaSoundPlayer::MediaSoundPlayer() {
    if (!MediaBackend::canPlay()) return;
    impl_ = std::make_unique<Impl>();
    impl_->player.setAudioOutput(&impl_->output);
}

// The device is detached here because buffer, declared last in Impl, is destroyed before player.
MediaSoundPlayer::~MediaSoundPlayer() {
    if (!impl_) return;
    impl_->player.stop();
    impl_->player.setSourceDevice(nullptr);
}

QString MediaSoundPlayer::formatHint(const QString& mimeType) {
    // Parameters and case are dropped first: "Audio/WAV; codecs=1" becomes "audio/wav" and gives
    // "sound.wav". An unlisted type gives an empty hint.
    const QString type = mimeType.section(u';', 0, 0).trimmed().toLower();
    if (type == u"audio/mpeg" || type == u"audio/mp3") return QStringLiteral("sound.mp3");
    if (type == u"audio/wav" || type == u"audio/x-wav" || type == u"audio/wave") return QStringLiteral("sound.wav");
    if (type == u"audio/ogg") return QStringLiteral("sound.ogg");
    if (type == u"audio/aac") return QStringLiteral("sound.aac");
    if (type == u"audio/mp4" || type == u"audio/m4a" || type == u"audio/x-m4a") return QStringLiteral("sound.m4a");
    if (type == u"audio/webm") return QStringLiteral("sound.webm");
    return {};
}

bool MediaSoundPlayer::canPlay() const { return impl_ != nullptr; }

void MediaSoundPlayer::playBytes(const QByteArray& bytes, const QString& mimeType) {
    stop();
    if (!impl_ || bytes.isEmpty()) return;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    impl_->player.setSourceDevice(buffer.get(), QUrl(formatHint(mimeType)));
    // Moving the unique_ptr leaves the QBuffer at the same address, so the pointer the player
    // holds stays valid.
    impl_->buffer = std::move(buffer);
    impl_->player.play();
}

void MediaSoundPlayer::playUrl(const QUrl& url) {
    stop();
    if (!impl_ || !url.isValid() || url.isEmpty()) return;
    impl_->player.setSource(url);
    impl_->player.play();
}

void MediaSoundPlayer::stop() {
    if (!impl_) return;
    impl_->player.stop();
    // The player has to let go of the device before the buffer is freed below.
    impl_->player.setSourceDevice(nullptr);
    impl_->player.setSource(QUrl());
    impl_->buffer.reset();
}

bool MediaSoundPlayer::isPlaying() const { return impl_ && impl_->player.playbackState() == QMediaPlayer::PlayingState; }

}  // namespace nuvra
