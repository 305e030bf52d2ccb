/*
 * Logs plays and stops in call order. No sound ends by itself here, so the playing flag stays set
 * until stop() clears it.
 */
#include "platform/common/sound_player.h"

namespace nuvra {

void RecordingSoundPlayer::playBytes(const QByteArray& bytes, const QString& mimeType) {
    calls.push_back({Call::Bytes, bytes, mimeType, {}});
    playing_ = true;
}

void RecordingSoundPlayer::playUrl(const QUrl& url) {
    calls.push_back({Call::Url, {}, {}, url});
    playing_ = true;
}

void RecordingSoundPlayer::stop() {
    calls.push_back({Call::Stop, {}, {}, {}});
    playing_ = false;
}

}  // namespace nuvra
