#pragma once

#include "platform/common/error_text.h"
#include "platform/errors/api_error.h"

#include <QByteArray>

#include <exception>

namespace nuvra {

// The one exception type every failed back-end call ends in.
class NuvraApiException : public std::exception, public DescribedError {
public:
    explicit NuvraApiException(ApiError error);

    const ApiError& error() const { return error_; }

    // "NuvraApiException [CODE]: detail (HTTP status)".
    QString text() const override;
    const char* what() const noexcept override { return what_.constData(); }

private:
    ApiError error_;
    QByteArray what_;
};

}  // namespace nuvra
