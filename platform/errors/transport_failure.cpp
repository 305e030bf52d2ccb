#include "platform/errors/transport_failure.h"

namespace nuvra {

QString httpFailureKindName(HttpFailureKind kind) {
    switch (kind) {
    case HttpFailureKind::connectionTimeout: return QStringLiteral("connectionTimeout");
    case HttpFailureKind::sendTimeout: return QStringLiteral("sendTimeout");
    case HttpFailureKind::receiveTimeout: return QStringLiteral("receiveTimeout");
    case HttpFailureKind::badCertificate: return QStringLiteral("badCertificate");
    case HttpFailureKind::badResponse: return QStringLiteral("badResponse");
    case HttpFailureKind::cancelled: return QStringLiteral("cancelled");
    case HttpFailureKind::connectionError: return QStringLiteral("connectionError");
    case HttpFailureKind::unknown: break;
    }
    return QStringLiteral("unknown");
}

}  // namespace nuvra
