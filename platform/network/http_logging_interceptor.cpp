/*
 * Stamps outgoing requests with a correlation id and writes masked log lines for requests,
 * responses and failures. requestInPlace stores a start time under the request's id, and
 * responseInPlace or onError later takes that entry out to work out the duration, so the id has to
 * stay the same for the whole trip. Both ending paths remove the entry even when their log level
 * is off, which keeps the list down to requests still in flight. The static sanitize functions
 * share one key test, so URLs, headers and bodies mask the same names.
 */
#include "platform/network/http_logging_interceptor.h"

#include "platform/common/log_mask.h"
#include "platform/logging/nuvra_logger.h"

#include <QRandomGenerator>
#include <QUrlQuery>

#include <algorithm>
#include <iterator>

namespace nuvra {

namespace {

// Gives the log a JSON view of the body: null without one, a masked copy for JSON, and just the
// size for raw bytes, so 12 bytes become "<12 bytes>". Form fields are gathered into an object
// first so that sanitizeData can judge them by name. The final std::get throws for a body of
// another type, so a new kind of body needs its own branch above it.
Json describeBody(const RequestOptions& options) {
    if (!options.hasBody()) return nullptr;
    if (const auto* json = std::get_if<Json>(options.body.get())) return HttpLoggingInterceptor::sanitizeData(*json);
    if (const auto* bytes = std::get_if<QByteArray>(options.body.get())) {
        return QStringLiteral("<%1 bytes>").arg(bytes->size()).toStdString();
    }
    Json fields = Json::object();
    // Fields land in an object, so when a name repeats the log shows its last value.
    for (const auto& field : std::get<FormData>(*options.body).fields) {
        if (const auto* file = std::get_if<FormFile>(&field.value)) {
            // The two-text form of arg() fills both places in one pass, so a file name that itself
            // contains "%2" is left alone.
            fields[toStdString(field.name)] =
                QStringLiteral("<file %1, %2 bytes>").arg(file->fileName, QString::number(file->bytes.size())).toStdString();
        } else {
            fields[toStdString(field.name)] = toStdString(std::get<QString>(field.value));
        }
    }
    return HttpLoggingInterceptor::sanitizeData(fields);
}

// "req-" and eight random hex digits, from the seeded generator (a system
// random read per request is a system call; the id only tells requests apart).
QString correlationId() {
    static constexpr char16_t digits[] = u"0123456789abcdef";
    quint32 value = QRandomGenerator::global()->generate();
    QString id = QStringLiteral("req-00000000");
    QChar* hex = id.data();  // one allocation for the whole id
    // Fills positions 11 down to 4, one hex digit per four bits, which uses up the 32-bit value
    // exactly. The zeros of the template are all overwritten: 0x1a2b gives "req-00001a2b".
    for (qsizetype i = id.size() - 1; i >= 4; --i, value >>= 4) hex[i] = digits[value & 0xf];
    return id;
}

QString requestLine(const RequestOptions& options) {
    return options.method + u' ' + HttpLoggingInterceptor::sanitizeUrl(options.uri());
}

}  // namespace

// The clock is kept by reference, so one passed in must outlive the interceptor.
HttpLoggingInterceptor::HttpLoggingInterceptor(Clock* clock) : clock_(clock != nullptr ? *clock : SystemClock::instance()) {}

// Recurses through objects and arrays. A sensitive key masks its whole value without descending,
// so {"credentials":{"nested":"x"}} becomes a single mask. A bare value has no key to judge it by
// and comes back unchanged.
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
    if (!url.hasQuery() && url.password().isEmpty()) return url.toString(QUrl::FullyEncoded);
    QUrl masked = url;
    if (!masked.password().isEmpty()) masked.setPassword(QString::fromLatin1(kMask));
    if (url.hasQuery()) {
        QStringList parts;
        // Names and values stay percent-encoded, so an escaped "&" inside a value cannot turn into
        // a separator when the parts are joined again.
        for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
            // The key test gets the decoded name: "Session%5Fid" is judged as "Session_id".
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

// Returns end() for an unknown id. A reverse iterator's base() points one past its element, hence
// the std::prev: for the newest entry base() is end(), and one step back is that entry.
std::vector<std::pair<quint64, HttpLoggingInterceptor::Started>>::iterator HttpLoggingInterceptor::findStart(quint64 id) {
    const auto found =
        std::find_if(startTimes_.rbegin(), startTimes_.rend(), [id](const auto& entry) { return entry.first == id; });
    return found == startTimes_.rend() ? startTimes_.end() : std::prev(found.base());
}

// Keeps at most one entry per id. Overwriting restarts the timing, so a resend is measured from
// its own start.
void HttpLoggingInterceptor::noteStart(quint64 id, Started started) {
    if (const auto found = findStart(id); found != startTimes_.end()) {
        found->second = std::move(started);
        return;
    }
    startTimes_.emplace_back(id, std::move(started));
}

void HttpLoggingInterceptor::forget(quint64 id) {
    if (const auto found = findStart(id); found != startTimes_.end()) startTimes_.erase(found);
}

// Takes the entry out, so a second call for the same id reports -1 and builds the line from the
// options.
std::pair<qint64, QString> HttpLoggingInterceptor::finish(const RequestOptions& options) {
    const auto found = findStart(options.id);
    if (found == startTimes_.end()) return {-1, requestLine(options)};
    // This reference points into the vector, so the result has to be complete before the erase
    // below.
    const Started& started = found->second;
    // The line is null when nothing read the request's own entry.
    std::pair<qint64, QString> result{clock_.monotonicMs() - started.at,
                                      started.line.isNull() ? requestLine(options) : started.line};
    startTimes_.erase(found);
    return result;
}

bool HttpLoggingInterceptor::requestInPlace(RequestOptions& options) {
    // An id set by the caller, or by an earlier pass over the same headers, is kept.
    if (!options.headers.contains(QStringLiteral("X-Correlation-ID"))) {
        options.headers.set(QStringLiteral("X-Correlation-ID"), correlationId());
    }
    // Masked texts are built only when an output will read them.
    QString line;
    if (NuvraLogger::isEnabled(LogLevel::info)) line = requestLine(options);
    // Noted even when nothing logs at this point: an output added before the response arrives
    // still gets a true duration.
    noteStart(options.id, Started{clock_.monotonicMs(), line});
    if (!line.isNull()) NuvraLogger::info(QStringLiteral("HTTP Request: ") + line);
    if (NuvraLogger::isEnabled(LogLevel::trace)) {
        NuvraLogger::trace(QStringLiteral("HTTP Headers: ") + toQString(sanitizeHeaders(options.headers).dump()) +
                           QStringLiteral(" | Body: ") + toQString(describeBody(options).dump()));
    }
    // True tells the client that the phase is done, so onRequest is not awaited.
    return true;
}

bool HttpLoggingInterceptor::responseInPlace(HttpResponse& response) {
    if (!NuvraLogger::isEnabled(LogLevel::info)) {
        // Without this the entry of an unlogged request would stay in startTimes_.
        forget(response.request.id);
        return true;
    }
    const auto [duration, line] = finish(response.request);
    // Concatenated, not arg(): URLs carry "%3A"-style escapes.
    NuvraLogger::info(QStringLiteral("HTTP Response: ") + line + QStringLiteral(" | Status: ") +
                      (response.statusCode ? QString::number(*response.statusCode) : QStringLiteral("null")) +
                      QStringLiteral(" | Duration: ") + QString::number(duration) + QStringLiteral("ms"));
    return true;
}

// Logs the failure and hands it on unchanged; it does not resolve one.
QCoro::Task<ErrorOutcome> HttpLoggingInterceptor::onError(HttpException failure) {
    if (!NuvraLogger::isEnabled(LogLevel::error)) {
        forget(failure.request().id);
        co_return ErrorOutcome::next(std::move(failure));
    }
    const auto [duration, line] = finish(failure.request());
    const auto status = failure.statusCode();
    // The message is put together before the failure is moved into the outcome below, as a
    // moved-from exception can no longer be relied on for its text.
    NuvraLogger::error(QStringLiteral("HTTP Error: ") + line + QStringLiteral(" | Status: ") +
                       (failure.response() && status ? QString::number(*status) : QStringLiteral("null")) +
                       QStringLiteral(" | Duration: ") + QString::number(duration) + QStringLiteral("ms | Exception: ") +
                       failure.message());
    co_return ErrorOutcome::next(std::move(failure));
}

}  // namespace nuvra
