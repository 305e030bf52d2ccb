#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nuvra::attendance {

// One session of the student's bundle: what a check-in needs to judge a
// token or a code on the device.
struct StudentSessionInfo {
    QString id;
    QString sectionLabel;
    QStringList methods;
    qint64 stepSeconds = 0;
    QDateTime endsAt;
    QByteArray publicKey;  // 32-byte Ed25519 key
    bool alreadyRecordedInLecture = false;
    bool isMakeup = false;
    QString lectureType;
    QString roomCode;

    // Throws FormatError when a required member is missing or of another kind.
    static StudentSessionInfo fromJson(const Json& json);
};

// An ISO 8601 date-time; one without a zone is device-local time. Throws
// FormatError when it does not parse.
QDateTime parseWireDateTime(const QString& text);

}  // namespace nuvra::attendance
