#pragma once

#include <QByteArray>

#include <memory>

namespace nuvra {

class SoundPlayer;

// Short feedback sounds: the click after a successful action, the alert
// after a failed one. Never awaited; failures are ignored.
class PlatformSoundService {
public:
    static void playClick();
    static void playAlert();

    // The sounds as WAV bytes (16-bit mono PCM).
    static QByteArray clickSound();
    static QByteArray alertSound();

    // Default: the Qt Multimedia player, made on first use.
    static void setPlayer(std::shared_ptr<SoundPlayer> player);
    static void resetForTesting();
};

}  // namespace nuvra
