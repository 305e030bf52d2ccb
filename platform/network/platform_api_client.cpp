/*
 * Builds the HTTP client with its interceptors and sends calls through it, turning transport
 * failures into NuvraApiException. Each call passes through send(), which checks the path, builds
 * the options and starts the fetch; the caller then awaits the SentCall and reads the response it
 * owns. Failures at the start and failures while waiting meet in throwAsApiException. Byte
 * downloads are completed here, and the templates in the header complete the other calls.
 */
#include "platform/network/platform_api_client.h"

#include "platform/errors/api_error_mapper.h"
#include "platform/network/auth_interceptor.h"
#include "platform/network/connection_policy.h"
#include "platform/network/endpoint_path.h"
#include "platform/network/http_logging_interceptor.h"
#include "platform/network/reachability_interceptor.h"
#include "platform/network/request_options_builder.h"

#include <stdexcept>

namespace nuvra {

namespace {
constexpr std::chrono::milliseconds kRetryBaseDelay{100};
}

// Reports an unknown failure kind with no status and no body, which the mapper turns into a
// NETWORK_ERROR with status 0.
NuvraApiException unknownClientFailure() {
    return ApiErrorMapper::mapTransportException(TransportFailure{HttpFailureKind::unknown, false, std::nullopt, nullptr});
}

PlatformApiClient::PlatformApiClient(PlatformApiClientOptions options) : config_(options.config.value_or(PlatformApiConfig{})) {
    const QString baseUrl = config_.baseUrl();
    HttpClientSettings settings;
    settings.baseUrl = baseUrl;
    settings.connectTimeout = config_.connectTimeout;
    settings.receiveTimeout = config_.receiveTimeout;
    settings.sendTimeout = config_.sendTimeout;
    settings.headers.set(QStringLiteral("User-Agent"), QString::fromLatin1(kUserAgent));
    settings.headers.set(QStringLiteral("Accept"), QString::fromLatin1(kJsonContentType));
    http_ = HttpClient::create(std::move(settings));

    const Origin apiOrigin = Origin::of(QUrl(baseUrl));
    // The clock is held by plain pointer here and in the interceptors below, so a clock passed in
    // has to outlive the client and its running calls.
    Clock* clock = options.clock != nullptr ? options.clock : &SystemClock::instance();
    RetryDelay retryDelay = options.retryDelay;
    if (!retryDelay) retryDelay = [clock](std::chrono::milliseconds wait) { return clock->sleep(wait); };

    // The auth and refresh interceptors get the same API origin and the same session, so both work
    // on one set of credentials.
    http_->addInterceptor(std::make_shared<AuthInterceptor>(apiOrigin, options.session));
    http_->addInterceptor(std::make_shared<RefreshTokenInterceptor>(
        http_, RefreshTokenInterceptor::Settings{apiOrigin, std::move(options.refreshTokenCallback),
                                                 std::move(options.onAuthFailed), options.session, clock}));
    http_->addInterceptor(std::make_shared<RetryInterceptor>(http_, config_.maxRetries, kRetryBaseDelay, std::move(retryDelay)));
    http_->addInterceptor(std::make_shared<HttpLoggingInterceptor>(clock));
    http_->addInterceptor(std::make_shared<ReachabilityInterceptor>());
    configureSslAdapter(*http_, baseUrl);
}

namespace {

// A scheme or a leading "//" would point the call (and the caller's headers)
// at another host: refused before anything is sent.
void checkPathOnApiBase(const QString& path) {
    if (isPathOnApiBase(path)) return;
    // Status 0 says that no server answered. throwAsApiException lets this error through with its
    // code intact.
    throw NuvraApiException(ApiError{QString::fromLatin1(kInvalidEndpointPathCode),
                                     QStringLiteral("The endpoint path is not a path on the API base: ") + path, 0,
                                     std::nullopt});
}

// Uses up `args`: the body, the query and the cancel token are moved into the options.
RequestOptions optionsFor(const EndpointDescriptor& endpoint, RequestArgs&& args, const std::optional<QString>& contentType) {
    RequestOptions options = RequestOptionsBuilder::build(endpoint, args.headers, contentType, args.responseType);
    options.queryParameters = std::move(args.queryParameters);
    options.setBody(std::move(args.data));
    options.cancelToken = std::move(args.cancelToken);
    return options;
}

}  // namespace

void throwAsApiException(const std::exception_ptr& failure) {
    try {
        // Rethrowing is how an exception_ptr is sorted by type: transport failures are mapped,
        // already mapped errors pass unchanged, and the rest become the unknown failure.
        std::rethrow_exception(failure);
    } catch (const HttpException& error) {
        throw ApiErrorMapper::mapTransportException(error.toTransportFailure());
    } catch (const NuvraApiException&) {
        throw;
    } catch (...) {
        throw unknownClientFailure();
    }
}

// The HTTP client keeps itself alive for the call.
PlatformApiClient::SentCall PlatformApiClient::send(const EndpointDescriptor& endpoint, RequestArgs args,
                                                    const std::optional<QString>& contentType,
                                                    std::optional<HttpResponse>& response) const {
    // Covers what fails before a task exists, such as a refused path; later failures surface in
    // SentCall::Awaiter. `response` is filled through a reference, so the caller must keep it
    // alive until the call has ended, which callers do by declaring it before the SentCall.
    try {
        checkPathOnApiBase(endpoint.path);
        return SentCall(http_->fetch(optionsFor(endpoint, std::move(args), contentType), response));
    } catch (...) {
        throwAsApiException(std::current_exception());
    }
}

namespace {

// Decoded data that an interceptor put in place of the received bytes.
QByteArray bytesOfDecoded(const Json& data) {
    if (data.is_binary()) {
        const auto& bytes = data.get_binary();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    if (data.is_array()) {
        QByteArray bytes;
        bytes.reserve(qsizetype(data.size()));
        for (const auto& element : data) {
            // An unsigned value too big for int64 turns negative in get() and is refused with the
            // negatives. 1.5 fails the integer test, and 256 the upper bound.
            if (!element.is_number_integer() || element.get<std::int64_t>() < 0 || element.get<std::int64_t>() > 255) {
                throw std::logic_error("Binary endpoint returned a non-byte response.");
            }
            bytes.append(char(element.get<std::int64_t>()));
        }
        return bytes;
    }
    throw std::logic_error("Binary endpoint returned a non-byte response.");
}

}  // namespace

QCoro::Task<QByteArray> PlatformApiClient::requestBytes(EndpointDescriptor endpoint, HttpHeaders headers) {
    RequestArgs args;
    args.headers = std::move(headers);
    args.responseType = ResponseType::bytes;
    std::optional<HttpResponse> response;
    SentCall call = send(endpoint, std::move(args), std::nullopt, response);
    co_await call;
    // The transport leaves bytes undecoded: the received body is handed on, never copied.
    if (response->data.is_null()) co_return std::move(response->body);
    // Non-null data means an interceptor replaced the answer, so it may carry an envelope, and an
    // error reported there has to be kept as it is.
    Json data;
    try {
        data = extractEnvelope(std::move(response->data)).data;
    } catch (const NuvraApiException&) {
        throw;
    } catch (...) {
        throw unknownClientFailure();
    }
    // Outside the try block, so the std::logic_error for data that is not bytes reaches the caller
    // unmapped.
    co_return bytesOfDecoded(data);
}

}  // namespace nuvra
