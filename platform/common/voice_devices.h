#pragma once

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace nuvra {

// The microphone may not be used (refused, or no input device at all).
class MicrophoneDenied : public std::runtime_error {
public:
    MicrophoneDenied() : std::runtime_error("Microphone permission was denied.") {}
};

// One recording into one file; a new recorder is made for each recording.
class VoiceRecorder {
public:
    virtual ~VoiceRecorder() = default;
    // Starts writing AAC-LC audio in an MPEG-4 file at `path`. Throws
    // MicrophoneDenied, or std::runtime_error when the recorder cannot start.
    virtual QCoro::Task<> start(QString path) = 0;
    // Ends the recording and gives the file written; empty when the recorder
    // does not name it. Throws std::runtime_error when stopping fails.
    virtual QCoro::Task<QString> stop() = 0;
};

// One playback of audio bytes; a new player is made for each playback.
class VoicePlayer {
public:
    virtual ~VoicePlayer() = default;
    // Starts playing; `onEnd` (may be empty) runs once when the media ends or
    // playback fails. Throws std::runtime_error when it cannot play at all.
    virtual void play(const QByteArray& bytes, const QString& mimeType, std::function<void()> onEnd) = 0;
    virtual void stop() = 0;
};

struct VoiceDevices {
    std::function<std::unique_ptr<VoiceRecorder>()> makeRecorder;
    std::function<std::unique_ptr<VoicePlayer>()> makePlayer;
};

// Test doubles over one shared script: what the next recorder does and what
// every player was asked to play.
struct FakeVoiceScript {
    bool denyMicrophone = false;
    QString startFailure;              // non-empty: start() throws this
    QByteArray recordedBytes = "m4a";  // written to the file when stopped
    bool nameFileOnStop = true;        // false: stop() names no file
    QString lastPath;
    int recordersMade = 0;
    int recordersStopped = 0;
    struct Play {
        QByteArray bytes;
        QString mimeType;
    };
    std::vector<Play> plays;
    int stops = 0;
    QString playFailure;               // non-empty: play() throws this
    std::function<void()> endCurrent;  // set while a player plays

    // Ends the playing media, as its end would.
    void endPlayback() {
        const auto end = endCurrent;  // the player may go away inside
        if (end) end();
    }

    // Devices that follow this script; the script must outlive them.
    VoiceDevices devices();
};

}  // namespace nuvra
