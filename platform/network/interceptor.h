#pragma once

#include "platform/network/http_exception.h"
#include "platform/network/http_response.h"
#include "platform/network/request_options.h"

#include <QCoro/QCoroTask>

#include <variant>

namespace nuvra {

// What an interceptor does with a failure: hand it (or another) on to the
// next interceptor, or resolve it with a response that reaches the caller as
// a success, skipping the remaining failure interceptors.
class ErrorOutcome {
public:
    static ErrorOutcome next(HttpException failure) { return ErrorOutcome(std::move(failure)); }
    static ErrorOutcome resolve(HttpResponse response) { return ErrorOutcome(std::move(response)); }

    bool isResolved() const { return std::holds_alternative<HttpResponse>(value_); }
    HttpResponse takeResponse() { return std::move(std::get<HttpResponse>(value_)); }
    HttpException takeFailure() { return std::move(std::get<HttpException>(value_)); }

private:
    explicit ErrorOutcome(HttpException failure) : value_(std::move(failure)) {}
    explicit ErrorOutcome(HttpResponse response) : value_(std::move(response)) {}
    std::variant<HttpException, HttpResponse> value_;
};

// The phases an interceptor takes part in; the client skips it in the
// others (each call costs a coroutine and moves the request or response).
struct InterceptorPhases {
    bool request = true;
    bool response = true;
    bool error = true;
};

// One step of the client's chain. The request phase hands the (changed)
// options on or fails by throwing HttpException; the response phase hands
// the response on; the failure phase hands on or resolves.
class Interceptor {
public:
    virtual ~Interceptor() = default;
    // Read once, when the interceptor joins a client.
    virtual InterceptorPhases phases() const { return {}; }
    // Work that never waits, done in place: true when this request's or
    // response's work in the phase is done, and the awaited hook is then not
    // called (it costs a coroutine per request); false hands it to the hook.
    virtual bool requestInPlace(RequestOptions& /*options*/) { return false; }
    virtual bool responseInPlace(HttpResponse& /*response*/) { return false; }
    virtual QCoro::Task<RequestOptions> onRequest(RequestOptions options) { co_return options; }
    virtual QCoro::Task<HttpResponse> onResponse(HttpResponse response) { co_return response; }
    virtual QCoro::Task<ErrorOutcome> onError(HttpException failure) { co_return ErrorOutcome::next(std::move(failure)); }
};

}  // namespace nuvra
