// The stand-in run as its own process keeps what the user changed in its demo
// data over a restart on the same database.

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::sandbox {
namespace {

using nuvra::testing::waitUntil;

// Serves both as the address of the list and, with a test code and a slash added, as that of a
// single definition.
const QString kDefinitions = QStringLiteral("/api/v1/laboratory/catalog/definitions/");

class DemoSeedOnceAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    DemoSeedOnceAgainstStandIn() : StandInProcessFixture("SeedOnce", QStringLiteral("lab.admin@demo.nuvra.local")) {}

    // The status stays 0 when no HTTP answer came, because the missing attribute converts to 0.
    struct Answer {
        int status = 0;
        Json json;
    };

    // Sends one request and waits for it, up to 30 seconds. The token is read at every call, so a
    // test that signs in again only has to assign it.
    Answer call(const QByteArray& method, const QString& path) {
        QNetworkRequest request(QUrl(standIn.origin() + path));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setRawHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        request.setRawHeader("X-Organization-Id", demo::organizationId.toUtf8());
        request.setRawHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method));
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(30)));
        // With exceptions turned off, an empty or malformed body gives a discarded Json value
        // instead of a throw. This matters for DELETE, whose answer may have no body.
        const QByteArray body = reply->readAll();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                Json::parse(body.constBegin(), body.constEnd(), nullptr, false)};
    }

    QStringList codes() {
        const Answer listed = call("GET", kDefinitions);
        EXPECT_EQ(listed.status, 200);
        QStringList found;
        // A discarded or unexpected answer ends in an empty list, so at() below cannot throw for a
        // missing "data".
        if (!listed.json.is_object() || !listed.json.contains("data")) return found;
        for (const Json& definition : listed.json.at("data")) found.append(readString(definition, "code"));
        return found;
    }

    QNetworkAccessManager network;
};

TEST_F(DemoSeedOnceAgainstStandIn, ADeletedDemoTestStaysGoneAfterARestart) {
    // Without this check, a definition that had never been seeded would pass for a deleted one.
    ASSERT_TRUE(codes().contains("CONC-CHLORIDE"));
    const Answer removed = call("DELETE", kDefinitions + "CONC-CHLORIDE/");
    ASSERT_LT(removed.status, 300) << removed.json.dump();
    ASSERT_FALSE(codes().contains("CONC-CHLORIDE"));

    ASSERT_TRUE(standIn.restart().isEmpty());
    // Signs in anew to the restarted process, so the listing below runs in a fresh session.
    token = standIn.signIn(QStringLiteral("lab.admin@demo.nuvra.local"), password);
    ASSERT_FALSE(token.isEmpty());
    const QStringList after = codes();
    // An empty listing would pass this check too; the next one, for a definition that was never
    // deleted, rules that out.
    EXPECT_FALSE(after.contains("CONC-CHLORIDE"));
    EXPECT_TRUE(after.contains("CONC-CUBE-COMP"));  // the rest of the demo stays
}

}  // namespace
}  // namespace nuvra::sandbox
