#include "platform/common/ui/media_sound_player.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

namespace nuvra {

struct MediaSoundPlayer::Impl {
    QAudioOutput output;
    QMediaPlayer player;
    std::unique_ptr<QBuffer> buffer;  // must outlive its use as the source
};

MediaSoundPlayer::MediaSoundPlayer() : impl_(std::make_unique<Impl>()) { impl_->player.setAudioOutput(&impl_->output); }

MediaSoundPlayer::~MediaSoundPlayer() {
    impl_->player.stop();
    impl_->player.setSourceDevice(nullptr);
}

QString MediaSoundPlayer::formatHint(const QString& mimeType) {
    const QString type = mimeType.section(u';', 0, 0).trimmed().toLower();
    if (type == u"audio/mpeg" || type == u"audio/mp3") return QStringLiteral("sound.mp3");
    if (type == u"audio/wav" || type == u"audio/x-wav" || type == u"audio/wave") return QStringLiteral("sound.wav");
    if (type == u"audio/ogg") return QStringLiteral("sound.ogg");
    if (type == u"audio/aac") return QStringLiteral("sound.aac");
    if (type == u"audio/mp4" || type == u"audio/m4a" || type == u"audio/x-m4a") return QStringLiteral("sound.m4a");
    if (type == u"audio/webm") return QStringLiteral("sound.webm");
    return {};
}

void MediaSoundPlayer::playBytes(const QByteArray& bytes, const QString& mimeType) {
    stop();
    if (bytes.isEmpty()) return;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    impl_->player.setSourceDevice(buffer.get(), QUrl(formatHint(mimeType)));
    impl_->buffer = std::move(buffer);
    impl_->player.play();
}

void MediaSoundPlayer::playUrl(const QUrl& url) {
    stop();
    if (!url.isValid() || url.isEmpty()) return;
    impl_->player.setSource(url);
    impl_->player.play();
}

void MediaSoundPlayer::stop() {
    impl_->player.stop();
    impl_->player.setSourceDevice(nullptr);
    impl_->player.setSource(QUrl());
    impl_->buffer.reset();
}

bool MediaSoundPlayer::isPlaying() const { return impl_->player.playbackState() == QMediaPlayer::PlayingState; }

}  // namespace nuvra
