/*
 * Derives the slot from the time, then builds everything shown or broadcast from that slot and the
 * session's secrets. It keeps no state between calls, so times may be asked for in any order.
 */
#include "platform/attendance_crypto/challenge_generator.h"

#include "platform/attendance_crypto/beacon.h"
#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/slot_challenge.h"

#include <utility>

namespace nuvra::attendance {

qint64 ChallengeFrame::secondsLeft(const QDateTime& time) const {
    const qint64 left = expiresAt - unixSeconds(time);
    return left < 0 ? 0 : left;
}

SessionChallengeGenerator::SessionChallengeGenerator(Config config) : config_(std::move(config)) {}

ChallengeFrame SessionChallengeGenerator::frameAt(const QDateTime& time) const {
    const qint64 slot = slotFor(time, config_.stepSeconds);
    const QString nonceText = QString::fromLatin1(slotNonce(config_.slotSecret, slot).toBase64());
    // The first second of the next slot: with a step of 15, slot 113333333 expires at 113333334 *
    // 15 = 1700000010.
    const qint64 expiresAt = (slot + 1) * config_.stepSeconds;
    const Json body = qrTokenBody(config_.sessionId, slot, nonceText, expiresAt, config_.gatewayService);
    ChallengeFrame frame;
    frame.slot = slot;
    frame.qrToken = signQrToken(config_.signingSeed, body);
    if (config_.codeEnabled) frame.code = slotCode(config_.slotSecret, slot);
    frame.expiresAt = expiresAt;
    return frame;
}

// Takes the time by value so that the coroutine owns its copy; an exception from frameAt reaches
// the caller when the task is awaited.
QCoro::Task<ChallengeFrame> SessionChallengeGenerator::at(QDateTime time) const { co_return frameAt(time); }

QByteArray SessionChallengeGenerator::beaconAt(const QDateTime& time) const {
    return encodeBeacon(config_.slotSecret, config_.sessionId, slotFor(time, config_.stepSeconds));
}

}  // namespace nuvra::attendance
