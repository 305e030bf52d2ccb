#pragma once

#include "platform/common/clock.h"
#include "platform/network/interceptor.h"

#include <QString>

#include <utility>
#include <vector>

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
    // A resend keeps its request's id and takes over its entry.
    void noteStart(quint64 id, Started started);
    void forget(quint64 id);
    std::vector<std::pair<quint64, Started>>::iterator findStart(quint64 id);

    Clock& clock_;
    // The requests in flight: a few at a time, so a list searched from its
    // newest end costs less than a hash.
    std::vector<std::pair<quint64, Started>> startTimes_;
};

}  // namespace nuvra
