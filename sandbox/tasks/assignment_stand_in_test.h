#pragma once

// The fixture of the assignment administration tests (task administration,
// queues and routing policies): a registry stand-in where a demo user works
// in the demo tenant at a facility, and a table of calls each must answer.

#include "sandbox/registry_stand_in_test.h"

#include <vector>

namespace nuvra::sandbox::tasktest {

class AssignmentStandIn : public testsupport::RegistryStandIn {
protected:
    using RegistryStandIn::RegistryStandIn;
    using HttpResult = security::testsupport::HttpResult;

    HttpResult send(const char* method, const QString& path, const Json& body = Json::object()) {
        return client.send(method, path, QByteArray::fromStdString(body.dump()));
    }

    // One call by one demo user and the status it must get.
    struct Call {
        const char* name;
        QString user;
        const char* method;
        QString path;
        Json body;
        int status;
    };
    void expectStatuses(const std::vector<Call>& calls) {
        for (const Call& call : calls) {
            SCOPED_TRACE(call.name);
            at(call.user);
            const HttpResult answer = send(call.method, call.path, call.body);
            EXPECT_EQ(answer.status, call.status) << answer.body.toStdString();
        }
    }
};

}  // namespace nuvra::sandbox::tasktest
