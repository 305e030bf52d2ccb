/*
 * Plays a voice note from memory and reports once when it ends or fails. Each play() builds a new
 * Impl holding the player, its buffer and the callback, and the player's signals lead to
 * Impl::end(). Problems known beforehand are thrown from play(); later ones arrive through the
 * callback.
 */
#include "platform/common/ui/media_voice_player.h"

#include "platform/common/ui/media_backend.h"
#include "platform/common/ui/media_sound_player.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

namespace nuvra {

struct MediaVoicePlayer::Impl {
    QAudioOutput output;
    QMediaPlayer player;
    QBuffer buffer;  // the source; outlives the player's use of it
    std::function<void()> onEnd;

    void end() {
        // Emptied before the call, because one bad file can raise both InvalidMedia and
        // errorOccurred, and the callback must run once.
        const auto callback = std::exchange(onEnd, {});
        if (callback) callback();
    }
};

MediaVoicePlayer::MediaVoicePlayer() = default;

MediaVoicePlayer::~MediaVoicePlayer() {
    if (!impl_) return;
    // Cleared first, so that stopping during destruction cannot call back into an owner that may
    // be going away.
    impl_->onEnd = {};
    stop();
}

void MediaVoicePlayer::play(const QByteArray& bytes, const QString& mimeType, std::function<void()> onEnd) {
    // Making Qt media objects without a working back end crashes.
    if (!MediaBackend::canPlay()) throw std::runtime_error("Audio playback is not available on this computer.");
    if (bytes.isEmpty()) throw std::runtime_error("The voice note is empty.");
    impl_ = std::make_unique<Impl>();
    impl_->onEnd = std::move(onEnd);
    impl_->player.setAudioOutput(&impl_->output);
    Impl* impl = impl_.get();
    QObject::connect(&impl->player, &QMediaPlayer::mediaStatusChanged, &impl->player, [impl](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) impl->end();
    });
    QObject::connect(&impl->player, &QMediaPlayer::errorOccurred, &impl->player, [impl] { impl->end(); });
    // The data goes in before open(), since QBuffer ignores setData() while it is open.
    impl->buffer.setData(bytes);
    impl->buffer.open(QIODevice::ReadOnly);
    impl->player.setSourceDevice(&impl->buffer, QUrl(MediaSoundPlayer::formatHint(mimeType)));
    impl->player.play();
}

void MediaVoicePlayer::stop() {
    if (!impl_) return;
    impl_->player.stop();
    impl_->player.setSourceDevice(nullptr);
}

}  // namespace nuvra
