#pragma once

// The security stand-in with the families a registry's tests add, and the
// reads those tests share.

#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/security/security_test_support.h"

#include <QStringList>

#include <initializer_list>

namespace nuvra::sandbox::testsupport {

class RegistryStandIn : public security::testsupport::SecurityStandIn {
protected:
    explicit RegistryStandIn(std::initializer_list<EndpointFamily> families) {
        for (const EndpointFamily& family : families) family(server);
    }

    // The "data" of a read that must answer 200.
    Json dataAt(const QString& pathAndQuery) {
        const HttpResult answer = client.get(pathAndQuery);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // The codes of `items`, in their order.
    static QStringList codesOf(const Json& items) {
        QStringList out;
        for (const Json& item : items) out << QString::fromStdString(item["code"].get<std::string>());
        return out;
    }
};

}  // namespace nuvra::sandbox::testsupport
