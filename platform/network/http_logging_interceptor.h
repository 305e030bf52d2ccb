#pragma once

#include "platform/common/clock.h"
#include "platform/network/interceptor.h"

#include <QHash>
#include <QString>

#include <utility>

namespace nuvra {

// Adds a correlation id and logs every request, response and failure with
// credentials masked.
class HttpLoggingInterceptor final : public Interceptor {
public:
    explicit HttpLoggingInterceptor(Clock* clock = nullptr);

    bool requestInPlace(RequestOptions& options) override;
    bool responseInPlace(HttpResponse& response) override;
    QCoro::Task<ErrorOutcome> onError(HttpException failure) override;

    // A copy with the value of every key that names a secret (password,
    // token, secret, credential, cookie, session, ...) replaced by the mask.
    static Json sanitizeData(const Json& value);
    // The URL with the values of such query parameters masked.
    static QString sanitizeUrl(const QUrl& url);
    static Json sanitizeHeaders(const HttpHeaders& headers);

    static constexpr char kMask[] = "********";

private:
    struct Started {
        qint64 at = 0;
        QString line;  // method and masked URL, built once (null until an output reads it)
    };
    // Duration in whole milliseconds (-1 when the start is unknown) and the request line.
    std::pair<qint64, QString> finish(const RequestOptions& options);

    Clock& clock_;
    QHash<quint64, Started> startTimes_;
};

}  // namespace nuvra
