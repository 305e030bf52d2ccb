#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

#include <memory>

namespace nuvra::sandbox {
class TlsGateway;
}  // namespace nuvra::sandbox

namespace nuvra::sandbox::education {

// A teacher's classroom evidence gateway for local trials: HTTPS on
// 127.0.0.1 with a certificate made at start, answering POST /v1/evidence
// with a receipt for evidence of an open session (422 otherwise).
class ClassroomGateway {
public:
    // `server` must outlive the gateway; its body limit holds here too.
    explicit ClassroomGateway(SandboxServer& server);
    ~ClassroomGateway();

    // Throws when it cannot listen.
    void start(quint16 port);
    // host ":" port "|" certificate pin, as a token's `svc` carries it.
    QString serviceText() const;

private:
    SandboxServer& server_;
    SandboxDatabase& db_;
    std::unique_ptr<sandbox::TlsGateway> gateway_;
};

}  // namespace nuvra::sandbox::education
