#include "platform/network/http_client.h"

#include "platform/network/network_transport.h"

#include <atomic>

namespace nuvra {

namespace {

std::atomic<quint64> nextRequestId{1};
std::atomic<int> callsInFlightCount{0};

// Counts a call from its start to its end, retries and their waits included.
struct CallInFlight {
    CallInFlight() { ++callsInFlightCount; }
    ~CallInFlight() { --callsInFlightCount; }
    CallInFlight(const CallInFlight&) = delete;
    CallInFlight& operator=(const CallInFlight&) = delete;
};

}  // namespace

int HttpClient::callsInFlight() { return callsInFlightCount.load(); }

std::shared_ptr<HttpClient> HttpClient::create(HttpClientSettings settings) {
    return std::shared_ptr<HttpClient>(new HttpClient(std::move(settings)));
}

HttpClient::HttpClient(HttpClientSettings settings)
    : settings_(std::move(settings)), chain_(std::make_shared<Chain>()), policy_(ConnectionPolicy::standard()) {}

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor) {
    if (!interceptor) return;
    auto chain = std::make_shared<Chain>(*chain_);
    const InterceptorPhases phases = interceptor->phases();
    if (phases.request) chain->request.push_back(interceptor.get());
    if (phases.response) chain->response.push_back(interceptor.get());
    if (phases.error) chain->error.push_back(interceptor.get());
    chain->all.push_back(std::move(interceptor));
    chain_ = std::move(chain);
}

namespace {
std::function<QString()>& interfaceLanguageSource() {
    static std::function<QString()> source;
    return source;
}
}  // namespace

void HttpClient::setInterfaceLanguageSource(std::function<QString()> source) { interfaceLanguageSource() = std::move(source); }

void HttpClient::prepare(RequestOptions& options) const {
    if (options.id == 0) options.id = nextRequestId++;
    if (options.baseUrl.isEmpty()) options.baseUrl = settings_.baseUrl;
    HttpHeaders headers;
    headers.reserve(settings_.headers.entries().size() + options.headers.entries().size() + 1);  // room for the correlation id
    headers.merge(settings_.headers);
    headers.merge(options.headers);
    // The back end names organizations, facilities and roles in it.
    if (const auto& language = interfaceLanguageSource(); language && !headers.contains(QStringLiteral("Accept-Language"))) {
        if (const QString code = language(); !code.isEmpty()) headers.set(QStringLiteral("Accept-Language"), code);
    }
    options.headers = std::move(headers);
    if (!options.connectTimeout) options.connectTimeout = settings_.connectTimeout;
    if (!options.sendTimeout) options.sendTimeout = settings_.sendTimeout;
    if (!options.receiveTimeout) options.receiveTimeout = settings_.receiveTimeout;
}

namespace {

// The interceptors work in place where they can; the rest of a phase, from
// the first that has to be awaited, is a coroutine of its own that works on
// the caller's values: the awaited hooks take and give back whole requests
// and responses, and each such hand-over takes room in the awaiting frame.
// Kept apart, every frame stays small (large ones take the allocator's slow
// path).

bool workInPlace(Interceptor& interceptor, RequestOptions& options) { return interceptor.requestInPlace(options); }
bool workInPlace(Interceptor& interceptor, HttpResponse& response) { return interceptor.responseInPlace(response); }
QCoro::Task<RequestOptions> awaitHook(Interceptor& interceptor, RequestOptions options) {
    return interceptor.onRequest(std::move(options));
}
QCoro::Task<HttpResponse> awaitHook(Interceptor& interceptor, HttpResponse response) {
    return interceptor.onResponse(std::move(response));
}

// Runs the phase's interceptors in place up to the first that has to be
// awaited: its index, or the count when none has to be.
template <typename Value>
std::size_t firstToAwait(const std::vector<Interceptor*>& interceptors, Value& value) {
    std::size_t index = 0;
    while (index < interceptors.size() && workInPlace(*interceptors[index], value)) ++index;
    return index;
}

// The rest of a phase from `waiting`, which declined to work in place.
template <typename Value>
QCoro::Task<> runRestOfPhase(const std::vector<Interceptor*>& interceptors, std::size_t waiting, Value& value) {
    for (std::size_t index = waiting; index < interceptors.size(); ++index) {
        Interceptor& interceptor = *interceptors[index];
        if (index != waiting && workInPlace(interceptor, value)) continue;
        value = co_await awaitHook(interceptor, std::move(value));
    }
}

// Resolves `thrown` (an HttpException) into `response`, or throws what is left of it.
QCoro::Task<> runFailurePhase(const std::vector<Interceptor*>& interceptors, std::exception_ptr thrown,
                              std::optional<HttpResponse>& response) {
    std::optional<HttpException> failure;
    try {
        std::rethrow_exception(thrown);
    } catch (const HttpException& error) {
        failure = error;
    }
    for (Interceptor* interceptor : interceptors) {
        ErrorOutcome outcome = co_await interceptor->onError(std::move(*failure));
        if (outcome.isResolved()) {
            response.emplace(outcome.takeResponse());
            co_return;
        }
        failure = outcome.takeFailure();
    }
    throw *failure;
}

}  // namespace

QCoro::Task<HttpResponse> HttpClient::fetch(RequestOptions options) {
    std::optional<HttpResponse> response;
    auto fetching = fetch(std::move(options), response);
    co_await std::move(fetching);
    co_return std::move(*response);
}

QCoro::Task<> HttpClient::fetch(RequestOptions options, std::optional<HttpResponse>& response) {
    prepare(options);
    response.reset();
    return run(shared_from_this(), chain_, std::move(options), response);
}

QCoro::Task<> HttpClient::run(std::shared_ptr<const HttpClient> self, std::shared_ptr<const Chain> chain, RequestOptions options,
                              std::optional<HttpResponse>& response) {
    const CallInFlight inFlight;
    // Each phase is named before it is awaited (GCC 12 can leak the frame of a
    // task awaited in an expression).
    if (const std::size_t waiting = firstToAwait(chain->request, options); waiting < chain->request.size()) {
        auto requestPhase = runRestOfPhase(chain->request, waiting, options);
        co_await std::move(requestPhase);
    }
    std::exception_ptr failure;
    try {
        const SentRequest sent = sendRequest(options, self->policy_);
        co_await replyFinished(sent);
        response.emplace(finishedResponse(std::move(options), sent));
    } catch (const HttpException&) {
        failure = std::current_exception();
    }
    if (failure) {
        auto failurePhase = runFailurePhase(chain->error, failure, response);  // a resolved failure skips the response phase
        co_await std::move(failurePhase);
    } else if (const std::size_t waiting = firstToAwait(chain->response, *response); waiting < chain->response.size()) {
        auto responsePhase = runRestOfPhase(chain->response, waiting, *response);
        co_await std::move(responsePhase);
    }
}

}  // namespace nuvra
