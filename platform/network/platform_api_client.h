#pragma once

#include "platform/common/clock.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/api_response.h"
#include "platform/network/endpoint_descriptor.h"
#include "platform/network/http_client.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_config.h"
#include "platform/network/refresh_token_interceptor.h"
#include "platform/network/retry_interceptor.h"
#include "platform/network/session_source.h"

#include <QCoro/QCoroTask>

#include <coroutine>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace nuvra {

struct PlatformApiClientOptions {
    std::optional<PlatformApiConfig> config;
    RefreshTokenCallback refreshTokenCallback;
    AuthFailedCallback onAuthFailed;
    // Seams: the session (else the process-wide one at each call), the clock
    // of the refresh limits, and the wait between retries (else the clock's).
    std::shared_ptr<SessionSource> session;
    Clock* clock = nullptr;
    RetryDelay retryDelay;
};

struct RequestArgs {
    RequestBody data;
    HttpHeaders headers;
    QueryParameters queryParameters;
    ResponseType responseType = ResponseType::json;
    std::optional<CancellationToken> cancelToken;
};

struct UploadArgs {
    QueryParameters extraFields;  // further form fields, in their text form
    HttpHeaders headers;
};

struct PaginateArgs {
    QueryParameters additionalQueryParams;
    HttpHeaders headers;
};

template <typename T>
using ResponseMapper = std::function<T(const Json&)>;

// The one way to talk to the platform's back end: descriptors in, mapped
// results out, every failure a NuvraApiException. Copies share one HTTP
// client and its interceptor state.
class PlatformApiClient {
public:
    explicit PlatformApiClient(PlatformApiClientOptions options = {});

    // For raw calls through the same base URL and interceptors (no envelope
    // unwrapping, no error mapping).
    HttpClient& httpClient() const { return *http_; }
    const PlatformApiConfig& config() const { return config_; }

    // The unwrapped envelope data through `mapper` (or as T itself).
    template <typename T = Json>
    QCoro::Task<ApiResponse<T>> request(EndpointDescriptor endpoint, RequestArgs args = {}, ResponseMapper<T> mapper = {});

    // Throws std::logic_error "Binary endpoint returned a non-byte response."
    // when the answer is not bytes.
    QCoro::Task<QByteArray> requestBytes(EndpointDescriptor endpoint, HttpHeaders headers = {});

    // Multipart upload of one file; the raw body (no envelope) goes through
    // `mapper`, whose own failures reach the caller unchanged.
    template <typename T = Json>
    QCoro::Task<ApiResponse<T>> uploadBytes(EndpointDescriptor endpoint, QByteArray bytes, QString fieldName, QString fileName,
                                            UploadArgs args = {}, ResponseMapper<T> mapper = {});

    template <typename T>
    QCoro::Task<ApiResponse<PaginationResponse<T>>> paginate(EndpointDescriptor endpoint, ItemReader<T> readItem,
                                                             PaginationRequest page, PaginateArgs args = {});

private:
    class SentCall;

    // Starts a call through the interceptors with its answer put in
    // `response`; a path that is not on the API base is refused here. Every
    // failure, when it starts or when awaited, is a NuvraApiException.
    SentCall send(const EndpointDescriptor& endpoint, RequestArgs args, const std::optional<QString>& contentType,
                  std::optional<HttpResponse>& response) const;

    // `data` is the caller's own: without a mapper a Json result takes it over.
    template <typename T>
    static T convert(const ResponseMapper<T>& mapper, Json& data) {
        if (mapper) return mapper(data);
        if constexpr (std::is_same_v<T, Json>) {
            return std::move(data);
        } else if constexpr (requires(const Json& json) { json.template get<T>(); }) {
            return data.get<T>();
        } else {
            throw std::logic_error("The result type needs a mapper");
        }
    }

    PlatformApiConfig config_;
    std::shared_ptr<HttpClient> http_;
};

// The code of a call refused because its endpoint path names another host.
inline constexpr char kInvalidEndpointPathCode[] = "INVALID_ENDPOINT_PATH";

// Any failure inside the client's own processing, as the caller sees it.
NuvraApiException unknownClientFailure();

// Every failure of sending a call as the caller sees it.
[[noreturn]] void throwAsApiException(const std::exception_ptr& failure);

// A call on its way, awaited in place of its task so that its failures are
// mapped without a coroutine of their own. Named before it is awaited, and
// its awaiter holds a plain pointer (GCC 12 and awaiters with owning members).
class PlatformApiClient::SentCall {
public:
    explicit SentCall(QCoro::Task<> task) : task_(std::move(task)), awaiter_(task_.operator co_await()) {}
    SentCall(const SentCall&) = delete;
    SentCall& operator=(const SentCall&) = delete;

    struct Awaiter {
        SentCall* call;

        bool await_ready() const noexcept { return call->awaiter_.await_ready(); }
        void await_suspend(std::coroutine_handle<> waiting) noexcept { call->awaiter_.await_suspend(waiting); }
        void await_resume() {
            try {
                call->awaiter_.await_resume();
            } catch (...) {
                throwAsApiException(std::current_exception());
            }
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{this}; }

private:
    QCoro::Task<> task_;
    decltype(std::declval<const QCoro::Task<>&>().operator co_await()) awaiter_;
};

template <typename T>
QCoro::Task<ApiResponse<T>> PlatformApiClient::request(EndpointDescriptor endpoint, RequestArgs args, ResponseMapper<T> mapper) {
    std::optional<HttpResponse> response;
    SentCall call = send(endpoint, std::move(args), std::nullopt, response);
    co_await call;
    const int statusCode = response->statusCode.value_or(200);
    std::optional<T> result;
    try {
        ResponseEnvelope envelope = extractEnvelope(std::move(response->data), statusCode);
        result.emplace(convert<T>(mapper, envelope.data));
    } catch (const NuvraApiException&) {
        throw;
    } catch (...) {
        throw unknownClientFailure();
    }
    co_return ApiResponse<T>{std::move(*result), statusCode};
}

template <typename T>
QCoro::Task<ApiResponse<T>> PlatformApiClient::uploadBytes(EndpointDescriptor endpoint, QByteArray bytes, QString fieldName,
                                                           QString fileName, UploadArgs args, ResponseMapper<T> mapper) {
    FormData form;
    form.addFile(fieldName, FormFile{std::move(bytes), fileName});
    for (const auto& [name, value] : args.extraFields.entries()) {
        for (const auto& text : parameterTexts(value)) form.add(name, text);
    }
    RequestArgs requestArgs;
    requestArgs.data = std::move(form);
    requestArgs.headers = std::move(args.headers);
    std::optional<HttpResponse> response;
    SentCall call = send(endpoint, std::move(requestArgs), QStringLiteral("multipart/form-data"), response);
    co_await call;
    T result = convert<T>(mapper, response->data);
    co_return ApiResponse<T>{std::move(result), response->statusCode.value_or(200)};
}

template <typename T>
QCoro::Task<ApiResponse<PaginationResponse<T>>> PlatformApiClient::paginate(EndpointDescriptor endpoint, ItemReader<T> readItem,
                                                                            PaginationRequest page, PaginateArgs args) {
    RequestArgs requestArgs;
    requestArgs.queryParameters = page.toQueryParams();
    requestArgs.queryParameters.merge(args.additionalQueryParams);
    requestArgs.headers = std::move(args.headers);
    ResponseMapper<PaginationResponse<T>> toPage = [readItem = std::move(readItem), page](const Json& data) {
        if (data.is_object()) return PaginationResponse<T>::fromJson(data, readItem);
        PaginationResponse<T> empty;
        empty.page = page.page;
        empty.pageSize = page.pageSize;
        empty.totalPages = 1;
        return empty;
    };
    auto requesting = request<PaginationResponse<T>>(std::move(endpoint), std::move(requestArgs), std::move(toPage));
    ApiResponse<PaginationResponse<T>> response = co_await std::move(requesting);
    co_return response;
}

}  // namespace nuvra
