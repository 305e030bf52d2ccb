#include "sandbox/education/classroom_gateway.h"

#include "modules/education/attendance/data/evidence_builder.h"
#include "modules/education/attendance/data/evidence_test_support.h"
#include "modules/education/attendance/methods/gateway_client.h"
#include "modules/education/attendance/methods/gateway_error.h"
#include "modules/education/attendance/methods/io_gateway_transport.h"
#include "sandbox/education/education_family.h"
#include "sandbox/sandbox_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {
namespace {

using nuvra::testing::runTask;

// A real signed event posted by the student's gateway client.
TEST(ClassroomGatewayStandIn, VouchesForEvidenceOfOpenSessionsOnly) {
    SandboxServer server(testsupport::quickSettings());
    registerEducation(server);
    ClassroomGateway gateway(server.database());
    gateway.start(0);
    ASSERT_TRUE(gateway.serviceText().startsWith(QStringLiteral("127.0.0.1:")));

    attendance::testing::EvidenceFixture fx;
    attendance::SoftwareDeviceKeyService keys(fx.secrets);
    attendance::EvidenceBuilder builder(QStringLiteral("dev-1"), keys, *fx.store);
    attendance::IoGatewayTransport transport;
    attendance::GatewayClient client(transport);

    struct Case {
        const char* name;
        QString session;
        std::optional<QString> error;
    };
    const Case cases[] = {
        {"open session", educationdemo::openSessionId, std::nullopt},
        {"closed session", QStringLiteral("6f1c2a10-0000-4000-8000-000000003400"),
         QStringLiteral("GatewayError(REFUSED: SESSION_NOT_OPEN)")},
        {"unknown session", QStringLiteral("nope"), QStringLiteral("GatewayError(REFUSED: SESSION_NOT_OPEN)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const attendance::EvidenceEnvelope event = runTask(builder.record(
            {{QStringLiteral("nonce"), QStringLiteral("AAECAwQFBgcICQoLDA0ODw==")}}, QStringLiteral("wifi_local"), c.session, 7));
        try {
            const Json receipt =
                runTask(client.submit(gateway.serviceText(), event.toWire(), event.eventHash), std::chrono::seconds(20));
            EXPECT_FALSE(c.error);
            EXPECT_EQ(receipt["event_hash"], event.eventHash.toStdString());
            EXPECT_EQ(receipt["session_id"], c.session.toStdString());
        } catch (const attendance::GatewayError& error) {
            ASSERT_TRUE(c.error) << error.what();
            EXPECT_EQ(error.toString(), *c.error);
        }
    }
}

}  // namespace
}  // namespace nuvra::sandbox::education
