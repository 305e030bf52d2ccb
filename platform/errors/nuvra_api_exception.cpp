#include "platform/errors/nuvra_api_exception.h"

namespace nuvra {

NuvraApiException::NuvraApiException(ApiError error) : error_(std::move(error)) { what_ = text().toUtf8(); }

QString NuvraApiException::text() const {
    return QStringLiteral("NuvraApiException [%1]: %2 (HTTP %3)")
        .arg(error_.code, error_.detail, QString::number(error_.statusCode));
}

}  // namespace nuvra
