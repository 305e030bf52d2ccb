#include "platform/network/network_transport.h"

#include "platform/common/log_mask.h"
#include "platform/common/url_safety.h"
#include "platform/network/http_exception.h"
#include "platform/network/origin.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace nuvra {

namespace {

constexpr std::chrono::milliseconds kFallbackTimeout{10000};
constexpr qsizetype kLargeBodyBytes = 64 * 1024;

HttpFailureKind kindOfError(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::BackgroundRequestNotAllowedError: return HttpFailureKind::connectionError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError: return HttpFailureKind::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError: return HttpFailureKind::badCertificate;
    case QNetworkReply::OperationCanceledError: return HttpFailureKind::cancelled;
    default: return HttpFailureKind::unknown;
    }
}

bool carriesCredentials(const HttpHeaders& headers) {
    return headers.contains(QStringLiteral("Authorization")) || headers.contains(QStringLiteral("X-Organization-Id")) ||
           headers.contains(QStringLiteral("X-Tenant-Id"));
}

bool hasLineBreak(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n' || c == QChar(0); });
}

// The UTF-8 form of a header text, or nothing when it holds a line break.
// Most header texts are the same shared ones request after request (names,
// the user agent, the accepted type): a text whose data is that of a kept
// one has its content, so the kept bytes are reused. Texts of their own (a
// fresh correlation id) are converted each time, and secrets are never kept.
// `valueOf` is the header's name when the text is its value.
std::optional<QByteArray> headerBytes(const QString& text, const QString* valueOf = nullptr) {
    constexpr std::size_t kTextsKept = 32;
    thread_local std::vector<std::pair<QString, QByteArray>> kept;
    for (const auto& [source, bytes] : kept) {
        if (source.constData() == text.constData() && source.size() == text.size()) return bytes;
    }
    if (hasLineBreak(text)) return std::nullopt;
    QByteArray bytes = text.toUtf8();
    if (!text.isDetached() && (valueOf == nullptr || !isSensitiveKey(QStringView(*valueOf)))) {
        if (kept.size() >= kTextsKept) kept.clear();
        kept.emplace_back(text, bytes);
    }
    return bytes;
}

// Authenticated requests stay on their origin; no redirect goes from https
// to http, and plain http only ever goes to loopback hosts.
bool redirectAllowedFor(const QUrl& from, const QUrl& to, bool authenticated) {
    const QString scheme = to.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) return false;
    if (scheme == QLatin1String("http") && (from.scheme().toLower() == QLatin1String("https") || !isLoopbackHost(to.host()))) {
        return false;
    }
    return !authenticated || Origin::of(from) == Origin::of(to);
}

// The content type is looked up only for a body that does not parse.
Json decodeBody(const QByteArray& bytes, ResponseType type, const HttpHeaders& headers, bool* invalidJson) {
    *invalidJson = false;
    switch (type) {
    case ResponseType::bytes: return nullptr;  // the body itself is the answer; a decoded copy would double it
    case ResponseType::plain: return Json(bytes.toStdString());
    case ResponseType::json: break;
    }
    if (bytes.isEmpty()) return nullptr;
    if (auto parsed = parseJson(bytes)) return std::move(*parsed);
    *invalidJson =
        headers.value(QStringLiteral("Content-Type")).value_or(QString()).contains(QLatin1String("json"), Qt::CaseInsensitive);
    return Json(QString::fromUtf8(bytes).toStdString());
}

std::chrono::milliseconds positive(std::optional<std::chrono::milliseconds> value) {
    if (!value || value->count() <= 0) return kFallbackTimeout;
    return *value;
}

}  // namespace

QNetworkAccessManager& sharedNetworkAccessManager() {
    auto* app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() == app->thread()) {
        // Parented to the application so it outlives every reply.
        static QPointer<QNetworkAccessManager> mainManager;
        if (!mainManager) mainManager = new QNetworkAccessManager(app);
        return *mainManager;
    }
    thread_local std::unique_ptr<QNetworkAccessManager> threadManager;
    if (!threadManager) threadManager = std::make_unique<QNetworkAccessManager>();
    return *threadManager;
}

void DeleteLater::operator()(QNetworkReply* reply) const {
    if (reply) reply->deleteLater();
}

// The slot forgets its handle instead of being a single-shot connection:
// removing a connection as it fires waits on the signal locks the network
// thread holds while it hands the answer over.
bool ReplyFinished::await_ready() const noexcept { return reply->isFinished(); }

void ReplyFinished::await_suspend(std::coroutine_handle<> waiting) const {
    QObject::connect(reply, &QNetworkReply::finished, reply, [waiting]() mutable {
        if (const auto resumed = std::exchange(waiting, {})) resumed.resume();
    });
}

// Everything up to the reply: checks, the request, its time-outs and watches.
SentRequest sendRequest(const RequestOptions& options, const ConnectionPolicy& policy) {
    const QUrl url = options.uri();
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        throw HttpException(HttpFailureKind::unknown, options, std::nullopt,
                            QStringLiteral("Not an http(s) URL: ") + url.toString(QUrl::RemoveQuery));
    }
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host())) {
        throw HttpException(HttpFailureKind::badCertificate, options, std::nullopt,
                            QStringLiteral("Plain http is refused for a host that is not loopback: ") + url.host());
    }
    if (options.cancelToken && options.cancelToken->isCancelled()) {
        throw HttpException(HttpFailureKind::cancelled, options, std::nullopt, QStringLiteral("Request cancelled"));
    }

    QNetworkRequest request(url);
    for (const auto& [name, value] : options.headers.entries()) {
        const auto nameBytes = headerBytes(name);
        const auto valueBytes = nameBytes ? headerBytes(value, &name) : std::nullopt;
        if (!valueBytes) {
            throw HttpException(HttpFailureKind::unknown, options, std::nullopt,
                                QStringLiteral("Header contains a line break: ") + name.simplified());
        }
        request.setRawHeader(*nameBytes, *valueBytes);
    }

    QByteArray payload;
    if (options.hasBody()) {
        QString contentType = options.contentType;
        if (const auto* json = std::get_if<Json>(options.body.get())) {
            payload = QByteArray::fromStdString(json->dump());
        } else if (const auto* bytes = std::get_if<QByteArray>(options.body.get())) {
            payload = *bytes;
        } else if (const auto* form = std::get_if<FormData>(options.body.get())) {
            try {
                const EncodedBody encoded = contentType.startsWith(QLatin1String("application/x-www-form-urlencoded"))
                                                ? encodeUrlEncoded(*form)
                                                : encodeMultipart(*form);
                payload = encoded.bytes;
                contentType = encoded.contentType;
            } catch (const std::exception& error) {
                throw HttpException(HttpFailureKind::unknown, options, std::nullopt, QString::fromUtf8(error.what()));
            }
        }
        if (!contentType.isEmpty()) request.setRawHeader("Content-Type", contentType.toUtf8());
    }

    // Each redirect is checked in redirectAllowedFor() before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (scheme == QLatin1String("https")) request.setSslConfiguration(policy.tls);

    QNetworkAccessManager& manager = sharedNetworkAccessManager();
    const auto isMethod = [&options](QLatin1String name) { return options.method.compare(name, Qt::CaseInsensitive) == 0; };
    QNetworkReply* rawReply = nullptr;
    if (payload.isEmpty() && !options.hasBody() && isMethod(QLatin1String("GET"))) {
        rawReply = manager.get(request);
    } else if (payload.isEmpty() && !options.hasBody() && isMethod(QLatin1String("HEAD"))) {
        rawReply = manager.head(request);
    } else if (!options.hasBody()) {
        rawReply = manager.sendCustomRequest(request, options.method.toUpper().toLatin1());
    } else {
        rawReply = manager.sendCustomRequest(request, options.method.toUpper().toLatin1(), payload);
    }
    std::unique_ptr<QNetworkReply, DeleteLater> reply(rawReply);

    auto watch = std::make_shared<ReplyWatch>();
    watch->reply = rawReply;
    watch->connectLimit = positive(options.connectTimeout);
    watch->sendLimit = positive(options.sendTimeout);
    watch->receiveLimit = positive(options.receiveTimeout);
    ReplyDeadlines& deadlines = ReplyDeadlines::ofThread(manager);
    ReplyDeadlines::Entry entry = deadlines.add(watch);

    // Each connection holds the watch: an aborted reply can still signal
    // after its request has ended.
    if (payload.size() > kLargeBodyBytes) {
        // Upload progress restarts the send limit for large bodies only: progress signals cost a round trip each.
        QObject::connect(rawReply, &QNetworkReply::uploadProgress, rawReply, [watch, &deadlines](qint64 sentBytes, qint64) {
            if (watch->sent || sentBytes <= 0) return;
            watch->sending = true;
            deadlines.noteActivity(*watch);
        });
    }
    const auto receiving = [watch, &deadlines] {
        watch->sent = true;
        deadlines.noteActivity(*watch);
    };
    QObject::connect(rawReply, &QNetworkReply::requestSent, rawReply, receiving);
    QObject::connect(rawReply, &QNetworkReply::metaDataChanged, rawReply, receiving);
    QObject::connect(rawReply, &QIODevice::readyRead, rawReply, receiving);
    const bool authenticated = carriesCredentials(options.headers);
    QObject::connect(rawReply, &QNetworkReply::redirected, rawReply, [watch, rawReply, url, authenticated](const QUrl& target) {
        // Judged against the request as sent: its credentials were meant for that origin.
        if (redirectAllowedFor(url, url.resolved(target), authenticated)) {
            emit rawReply->redirectAllowed();
            return;
        }
        watch->redirectRefused = true;
        rawReply->abort();
    });
    if (options.cancelToken) {
        options.cancelToken->onCancel([watch] {
            if (!watch->reply || watch->reply->isFinished()) return;
            watch->cancelled = true;
            watch->reply->abort();
        });
    }
    return SentRequest{std::move(reply), std::move(entry)};
}

HttpResponse finishedResponse(RequestOptions&& options, const SentRequest& sent) {
    QNetworkReply* rawReply = sent.reply.get();
    const ReplyWatch& watch = sent.deadline.watch();
    if (watch.timedOut) {
        throw HttpException(watch.timeoutKind, options, std::nullopt,
                            QStringLiteral("Request timed out (%1)").arg(httpFailureKindName(watch.timeoutKind)));
    }
    if (watch.cancelled) {
        throw HttpException(HttpFailureKind::cancelled, options, std::nullopt, QStringLiteral("Request cancelled"));
    }

    HttpResponse response;
    const QVariant status = rawReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) response.statusCode = status.toInt();
    response.headers = HttpHeaders::fromReceived(rawReply->rawHeaderPairs());
    response.body = rawReply->readAll();

    bool invalidJson = false;
    response.data = decodeBody(response.body, options.responseType, response.headers, &invalidJson);

    if (response.statusCode && (*response.statusCode < 200 || *response.statusCode > 299)) {
        const QString message = QStringLiteral("HTTP status %1").arg(*response.statusCode);
        response.request = options;
        throw HttpException(HttpFailureKind::badResponse, std::move(options), std::move(response), message);
    }
    if (watch.redirectRefused) {
        throw HttpException(HttpFailureKind::unknown, options, std::nullopt, QStringLiteral("Redirect refused"));
    }
    if (rawReply->error() != QNetworkReply::NoError) {
        throw HttpException(kindOfError(rawReply->error()), options, std::nullopt, rawReply->errorString());
    }
    if (invalidJson) {
        throw HttpException(HttpFailureKind::unknown, options, std::nullopt,
                            QStringLiteral("The response body is not valid JSON"));
    }
    response.request = std::move(options);  // handed on, not copied: nothing below reads it
    return response;
}

}  // namespace nuvra
