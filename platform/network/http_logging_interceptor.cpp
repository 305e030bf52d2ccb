#include "platform/network/http_logging_interceptor.h"

#include "platform/common/log_mask.h"
#include "platform/logging/nuvra_logger.h"

#include <QUrlQuery>
#include <QUuid>

namespace nuvra {

namespace {

Json describeBody(const RequestOptions& options) {
    if (!options.hasBody()) return nullptr;
    if (const auto* json = std::get_if<Json>(options.body.get())) return HttpLoggingInterceptor::sanitizeData(*json);
    if (const auto* bytes = std::get_if<QByteArray>(options.body.get())) {
        return QStringLiteral("<%1 bytes>").arg(bytes->size()).toStdString();
    }
    Json fields = Json::object();
    for (const auto& field : std::get<FormData>(*options.body).fields) {
        if (const auto* file = std::get_if<FormFile>(&field.value)) {
            fields[toStdString(field.name)] =
                QStringLiteral("<file %1, %2 bytes>").arg(file->fileName, QString::number(file->bytes.size())).toStdString();
        } else {
            fields[toStdString(field.name)] = toStdString(std::get<QString>(field.value));
        }
    }
    return HttpLoggingInterceptor::sanitizeData(fields);
}

QString requestLine(const RequestOptions& options) {
    return options.method + u' ' + HttpLoggingInterceptor::sanitizeUrl(options.uri());
}

}  // namespace

HttpLoggingInterceptor::HttpLoggingInterceptor(Clock* clock)
    : clock_(clock != nullptr ? *clock : SystemClock::instance()) {}

Json HttpLoggingInterceptor::sanitizeData(const Json& value) {
    if (value.is_object()) {
        Json result = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            result[it.key()] = isSensitiveKey(std::string_view(it.key())) ? Json(kMask) : sanitizeData(it.value());
        }
        return result;
    }
    if (value.is_array()) {
        Json result = Json::array();
        for (const auto& element : value) result.push_back(sanitizeData(element));
        return result;
    }
    return value;
}

QString HttpLoggingInterceptor::sanitizeUrl(const QUrl& url) {
    QUrl masked = url;
    if (!masked.password().isEmpty()) masked.setPassword(QString::fromLatin1(kMask));
    if (url.hasQuery()) {
        QStringList parts;
        for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
            const QString decodedName = QUrl::fromPercentEncoding(name.toUtf8());
            parts.append(name + u'=' + (isSensitiveKey(QStringView(decodedName)) ? QString::fromLatin1(kMask) : value));
        }
        masked.setQuery(parts.join(u'&'), QUrl::StrictMode);
    }
    return masked.toString(QUrl::FullyEncoded);
}

Json HttpLoggingInterceptor::sanitizeHeaders(const HttpHeaders& headers) {
    Json object = Json::object();
    for (const auto& [name, value] : headers.entries()) object[toStdString(name)] = toStdString(value);
    return sanitizeData(object);
}

qint64 HttpLoggingInterceptor::takeDuration(quint64 requestId) {
    const auto it = startTimes_.constFind(requestId);
    if (it == startTimes_.constEnd()) return -1;
    const qint64 duration = clock_.monotonicMs() - *it;
    startTimes_.erase(it);
    return duration;
}

QCoro::Task<RequestOptions> HttpLoggingInterceptor::onRequest(RequestOptions options) {
    startTimes_.insert(options.id, clock_.monotonicMs());
    if (!options.headers.contains(QStringLiteral("X-Correlation-ID"))) {
        options.headers.set(QStringLiteral("X-Correlation-ID"),
                            QStringLiteral("req-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
    }
    NuvraLogger::info(QStringLiteral("HTTP Request: ") + requestLine(options));
    NuvraLogger::trace(QStringLiteral("HTTP Headers: ") + toQString(sanitizeHeaders(options.headers).dump()) +
                       QStringLiteral(" | Body: ") + toQString(describeBody(options).dump()));
    co_return options;
}

QCoro::Task<HttpResponse> HttpLoggingInterceptor::onResponse(HttpResponse response) {
    const qint64 duration = takeDuration(response.request.id);
    // Concatenated, not arg(): URLs carry "%3A"-style escapes.
    NuvraLogger::info(QStringLiteral("HTTP Response: ") + requestLine(response.request) + QStringLiteral(" | Status: ") +
                      (response.statusCode ? QString::number(*response.statusCode) : QStringLiteral("null")) +
                      QStringLiteral(" | Duration: ") + QString::number(duration) + QStringLiteral("ms"));
    co_return response;
}

QCoro::Task<ErrorOutcome> HttpLoggingInterceptor::onError(HttpException failure) {
    const qint64 duration = takeDuration(failure.request().id);
    const auto status = failure.statusCode();
    NuvraLogger::error(QStringLiteral("HTTP Error: ") + requestLine(failure.request()) + QStringLiteral(" | Status: ") +
                       (failure.response() && status ? QString::number(*status) : QStringLiteral("null")) +
                       QStringLiteral(" | Duration: ") + QString::number(duration) + QStringLiteral("ms | Exception: ") +
                       failure.message());
    co_return ErrorOutcome::next(std::move(failure));
}

}  // namespace nuvra
