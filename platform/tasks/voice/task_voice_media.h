#pragma once

#include "platform/common/voice_devices.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

namespace nuvra {

// Voice recording and playback for every screen of the application: there is
// one recorder and one player per process, whichever screen started them.
// Instances hold nothing; all share that one recorder and player.
class TaskVoiceMedia {
public:
    // A state the request cannot be carried out in; the text is shown.
    class StateError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Does nothing while any recording runs. Throws MicrophoneDenied (shown
    // as "Microphone permission was denied.") or the recorder's failure.
    QCoro::Task<> startRecording();
    // The recorded bytes; the file is deleted. Throws StateError or the read failure.
    QCoro::Task<QByteArray> stopRecording();
    // Ends and discards any recording and its file.
    QCoro::Task<> cancelRecording();
    // Plays `bytes` ("audio/mp4" when `mimeType` is empty) after stopping any
    // playback; `onComplete` (may be empty) runs once the media has ended.
    QCoro::Task<> play(QByteArray bytes, QString mimeType, std::function<void()> onComplete);
    QCoro::Task<> stopPlayback();

    static bool isRecording();
    static bool isPlaying();
    // Qt Multimedia unless replaced.
    static void setDevices(VoiceDevices devices);
    static void resetForTesting();
};

}  // namespace nuvra
