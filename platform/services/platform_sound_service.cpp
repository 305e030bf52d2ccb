/*
 * Synthesizes two short tones as in-memory WAV data and plays them through a replaceable player.
 * Each tone is generated on first request and cached, so later plays only hand over the same
 * bytes. The player is held in one shared slot that play() fills when it is empty.
 */
#include "platform/services/platform_sound_service.h"

#include "platform/common/sound_player.h"
#include "platform/common/ui/media_sound_player.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <numbers>

namespace nuvra {

namespace {

constexpr int kSampleRate = 22050;

std::shared_ptr<SoundPlayer>& player() {
    // Never destroyed: a media player must not be torn down after the application object.
    static auto* instance = new std::shared_ptr<SoundPlayer>;
    return *instance;
}

// A sine tone with a linear fade-out, as a WAV file.
QByteArray tone(double frequency, int milliseconds, double volume) {
    // Integer division drops a partial sample: 22050 * 25 / 1000 gives 551 samples for the click,
    // or 1102 bytes.
    const int samples = kSampleRate * milliseconds / 1000;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    QDataStream pcmOut(&pcm, QIODevice::WriteOnly);
    pcmOut.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i) {
        const double fade = 1.0 - double(i) / samples;
        const double value = std::sin(2.0 * std::numbers::pi * frequency * i / kSampleRate) * volume * fade;
        // With a volume of at most 1 the product stays within ±32767 and fits a qint16.
        pcmOut << qint16(std::lround(value * 32767.0));
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // WAV fields are little-endian, whereas QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes of tag and length: 44 header bytes less 8 is 36, so
    // the click stores 36 + 1102 = 1138.
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kSampleRate) << quint32(kSampleRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return wav;
}

void play(const QByteArray& sound) {
    try {
        auto& current = player();
        // If construction throws, the slot stays empty and the next sound tries again.
        if (!current) current = std::make_shared<MediaSoundPlayer>();
        current->playBytes(sound, QStringLiteral("audio/wav"));
    } catch (...) {
        // Feedback sounds are a courtesy; a missing audio device changes nothing.
    }
}

}  // namespace

QByteArray PlatformSoundService::clickSound() {
    static const QByteArray sound = tone(1800.0, 25, 0.35);
    return sound;
}

QByteArray PlatformSoundService::alertSound() {
    static const QByteArray sound = tone(880.0, 220, 0.5);
    return sound;
}

void PlatformSoundService::playClick() { play(clickSound()); }

void PlatformSoundService::playAlert() { play(alertSound()); }

void PlatformSoundService::setPlayer(std::shared_ptr<SoundPlayer> soundPlayer) { player() = std::move(soundPlayer); }

void PlatformSoundService::resetForTesting() { player().reset(); }

}  // namespace nuvra
