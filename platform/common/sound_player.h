#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <vector>

namespace nuvra {

// Plays one sound at a time; a new play() replaces the current sound.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `mimeType` such as "audio/mpeg" or "audio/wav"; may be empty.
    virtual void playBytes(const QByteArray& bytes, const QString& mimeType) = 0;
    virtual void playUrl(const QUrl& url) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// Test double: records the calls; "playing" until stop().
class RecordingSoundPlayer final : public SoundPlayer {
public:
    struct Call {
        enum Kind { Bytes, Url, Stop } kind;
        QByteArray bytes;
        QString mimeType;
        QUrl url;
    };

    void playBytes(const QByteArray& bytes, const QString& mimeType) override;
    void playUrl(const QUrl& url) override;
    void stop() override;
    bool isPlaying() const override { return playing_; }

    std::vector<Call> calls;

private:
    bool playing_ = false;
};

}  // namespace nuvra
