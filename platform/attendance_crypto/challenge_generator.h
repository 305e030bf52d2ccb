#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::attendance {

// What the teacher's device shows for one slot.
struct ChallengeFrame {
    qint64 slot = 0;
    QString qrToken;
    std::optional<QString> code;  // six digits, when the session offers codes
    qint64 expiresAt = 0;         // unix seconds at which the frame stops being current

    // Seconds until expiresAt, never negative.
    qint64 secondsLeft(const QDateTime& time) const;

    bool operator==(const ChallengeFrame&) const = default;
};

// Turns the time into the challenge of its slot for one open session. The two
// secrets live only here and in the session kit; they are never logged.
class SessionChallengeGenerator {
public:
    struct Config {
        QString sessionId;
        qint64 stepSeconds = 0;
        bool codeEnabled = false;
        bool bleEnabled = false;
        bool nfcEnabled = false;
        std::optional<QString> gatewayService;
        QByteArray slotSecret;
        QByteArray signingSeed;  // 32-byte Ed25519 seed
    };

    explicit SessionChallengeGenerator(Config config);

    const QString& sessionId() const { return config_.sessionId; }
    qint64 stepSeconds() const { return config_.stepSeconds; }
    bool codeEnabled() const { return config_.codeEnabled; }
    bool bleEnabled() const { return config_.bleEnabled; }
    bool nfcEnabled() const { return config_.nfcEnabled; }
    const std::optional<QString>& gatewayService() const { return config_.gatewayService; }

    // Throws when the step is 0 (std::domain_error) or the seed is not a valid
    // Ed25519 seed (crypto::CryptoError).
    QCoro::Task<ChallengeFrame> at(QDateTime time) const;
    ChallengeFrame frameAt(const QDateTime& time) const;

    // The 24-byte beacon of the slot containing `time`; throws when the
    // session id is not a UUID.
    QByteArray beaconAt(const QDateTime& time) const;

private:
    Config config_;
};

}  // namespace nuvra::attendance
