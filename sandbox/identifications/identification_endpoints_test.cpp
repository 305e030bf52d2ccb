#include "sandbox/identifications/identification_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identifications/verifiable_documents.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_endpoint_test.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

const QString& kTechnician = demo::users::technician;
// Ends in a slash, so endpoint names are appended without a leading one; each path built from it
// in these tests ends in a slash too.
const QString kBase = QStringLiteral("/api/v1/identifications/");

// GoogleTest builds a new fixture object for every test, so a test adds its own records and signs
// in for itself; until it does, requests carry no bearer.
class IdentificationEndpoints : public testsupport::EndpointStandIn {
protected:
    // With the home family: its second organization shares the demo tenant.
    IdentificationEndpoints() : EndpointStandIn({registerHomeEndpoints, registerIdentificationEndpoints}) {}
    void signIn() { signInAs(kTechnician); }
    // Reads the token from the table, so tests can name a document by its number. An unknown
    // number gives an empty string and not a failure, so a mistyped number only shows in what the
    // caller then expects.
    QString documentToken(const QString& number) {
        QSqlQuery q = server.database().run("SELECT token FROM idv_documents WHERE number = ?", {number});
        return q.next() ? q.value(0).toString() : QString();
    }
    HttpResult job(Json body) { return client.post(kBase + QStringLiteral("print-jobs/"), body); }
    // Stores the record directly, without going through an endpoint. The organization is the demo
    // one even when another tenant is passed, so such a record differs from the demo tenant's
    // records by its tenant, not by its organization.
    void addRecord(const char* collection, const QString& uuid, const QString& facility, const Json& document,
                   const QString& tenant = demo::tenantId) {
        ResourceRow row;
        row.collection = QString::fromLatin1(collection);
        row.id = uuid;
        row.tenant = tenant;
        row.organization = demo::organizationId;
        row.facility = facility;
        row.document = document;
        // Written last, into the row's copy, so the id inside the document matches the row's id
        // and replaces any uuid the caller put there.
        row.document["uuid"] = toStdString(uuid);
        server.resources().insert(row);
    }
    // The sample the demo label "IDV-SMP-7Q2K9M4X" names, in the laboratory.
    void addLabelledSample() {
        // The uuid has to be the one the demo label points to: the first test expects it back as
        // entity_uuid, and the barcode as display_code. Tests that expect this label to resolve or
        // print call this first, since a token whose record is absent is answered as unknown.
        addRecord(laboratory::kSamples, QStringLiteral("6f1c2a10-0000-4000-8000-000000006100"), demo::laboratoryFacilityId,
                  Json{{"barcode", "LAB-2026-0003-R01"}, {"status", "RECEIVED"}});
    }
};

TEST_F(IdentificationEndpoints, TemplatesAndResolveNeedABearerAndStayInTheTenant) {
    EXPECT_EQ(client.get(kBase + QStringLiteral("templates/")).status, 401);
    signIn();
    const HttpResult templates = client.get(kBase + QStringLiteral("templates/"));
    ASSERT_EQ(templates.status, 200);
    const Json list = templates.json()["data"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]["width_mm"].is_number());
    addLabelledSample();

    const HttpResult sample = client.get(kBase + QStringLiteral("resolve/IDV-SMP-7Q2K9M4X/"));
    ASSERT_EQ(sample.status, 200);
    EXPECT_EQ(sample.json()["data"]["entity_type_code"], "laboratory.sample");
    EXPECT_EQ(sample.json()["data"]["display_code"], "LAB-2026-0003-R01");
    EXPECT_EQ(sample.json()["data"]["entity_uuid"], "6f1c2a10-0000-4000-8000-000000006100");
    // A label belonging to another tenant and one that doesn't exist get the same 404.
    EXPECT_EQ(client.get(kBase + QStringLiteral("resolve/IDV-SMP-FOREIGN1/")).status, 404);
    EXPECT_EQ(client.get(kBase + QStringLiteral("resolve/NOPE/")).status, 404);
    EXPECT_EQ(client.get(kBase + QStringLiteral("resolve/") + documentToken("OFF-9999-0001") + "/").status, 404);

    // A revoked document still resolves with 200; the revocation is reported in the status field,
    // not by the HTTP code.
    const HttpResult document = client.get(kBase + QStringLiteral("resolve/") + documentToken("OFF-2026-0002") + "/");
    ASSERT_EQ(document.status, 200);
    EXPECT_EQ(document.json()["data"]["resolved_kind"], "DOCUMENT_VERIFICATION");
    EXPECT_EQ(document.json()["data"]["status"], "REVOKED");
    EXPECT_TRUE(document.json()["data"]["version"].is_number_integer());
}

TEST_F(IdentificationEndpoints, ASampleLabelResolvesToItsSampleInTheCallersTenantOnly) {
    const auto addSample = [&](const QString& tenant, const QString& uuid, const char* barcode) {
        addRecord(laboratory::kSamples, uuid, demo::laboratoryFacilityId, Json{{"barcode", barcode}, {"status", "ACCEPTED"}},
                  tenant);
    };
    // No token row is added for this barcode: the label is looked up by the sample's own barcode,
    // and the answer still has the same shape as for a registered token.
    addSample(demo::tenantId, QStringLiteral("6f1c2a10-0000-4000-8000-000000068001"), "LAB-2026-0003-S07");
    addSample(QStringLiteral("another-tenant"), QStringLiteral("6f1c2a10-0000-4000-8000-000000068002"), "LAB-9999-0001-S01");
    signIn();

    const HttpResult label = client.get(kBase + QStringLiteral("resolve/LAB-2026-0003-S07/"));
    ASSERT_EQ(label.status, 200);
    const Json found = label.json()["data"];
    EXPECT_EQ(found["resolved_kind"], "ENTITY");
    EXPECT_EQ(found["entity_type_code"], "laboratory.sample");
    EXPECT_EQ(found["entity_uuid"], "6f1c2a10-0000-4000-8000-000000068001");
    EXPECT_EQ(found["display_code"], "LAB-2026-0003-S07");
    EXPECT_EQ(found["status"], "ACCEPTED");
    // The record for this barcode was stored above, so the 404 comes from its tenant and not from
    // a missing sample.
    EXPECT_EQ(client.get(kBase + QStringLiteral("resolve/LAB-9999-0001-S01/")).status, 404);
    // Drops the last character of LAB-2026-0003-S07: a barcode has to match in full, a prefix
    // finds nothing.
    EXPECT_EQ(client.get(kBase + QStringLiteral("resolve/LAB-2026-0003-S0/")).status, 404);
    // Without a laboratory right the label is unknown.
    client.setHeader("Authorization", "Bearer " + server.mintAccessToken(demo::users::teacher).toUtf8());
    // The technician got 200 for the same label above, so only the change of caller explains the
    // 404.
    EXPECT_EQ(client.get(kBase + QStringLiteral("resolve/LAB-2026-0003-S07/")).status, 404);
}

// A registered label resolves only for readers of its record's kind at the
// record's own facility; to anyone else, and for a record that is gone, it is unknown.
TEST_F(IdentificationEndpoints, ARegisteredLabelResolvesForReadersOfItsRecordAtItsFacility) {
    const QString teacher = demo::users::teacher;
    addLabelledSample();
    // The request that the demo label IDV-REQ-5T9B2N7D names; the technician's 200 for that label
    // below relies on it.
    addRecord(laboratory::kRequests, QStringLiteral("6f1c2a10-0000-4000-8000-00000000a002"), demo::laboratoryFacilityId,
              Json{{"request_number", "LAB-2026-0002"}});
    // A sample kept at the school, where the technician holds no laboratory right.
    addRecord(laboratory::kSamples, QStringLiteral("6f1c2a10-0000-4000-8000-000000068101"), demo::educationFacilityId,
              Json{{"barcode", "EDU-0001"}});
    // Inserts the row by SQL, with no check that the record exists, which makes a label for a
    // missing record possible. Tenant and status are the same for each token, so the cases differ
    // only in type and uuid.
    const auto registerToken = [&](const char* token, const char* type, const char* uuid) {
        server.database().run(
            "INSERT INTO idv_tokens (token, tenant, entity_type, entity_uuid, display_code, navigation_key, capability, status) "
            "VALUES (?, ?, ?, ?, 'X', 'x.view', 'x.view', 'ACTIVE')",
            {QString::fromLatin1(token), demo::tenantId, QString::fromLatin1(type), QString::fromLatin1(uuid)});
    };
    registerToken("IDV-SMP-SCHOOL01", "laboratory.sample", "6f1c2a10-0000-4000-8000-000000068101");
    // No record is stored under this uuid, so the token row alone must not be enough to resolve.
    registerToken("IDV-SMP-GONE0001", "laboratory.sample", "6f1c2a10-0000-4000-8000-000000068199");
    // Points at the labelled sample, which exists and which the technician may read; only the
    // entity type makes this label unknown.
    registerToken("IDV-OTH-KIND0001", "people.person", "6f1c2a10-0000-4000-8000-000000006100");
    const struct {
        const char* token;
        QString caller;
        int status;
    } cases[] = {
        {"IDV-SMP-7Q2K9M4X", kTechnician, 200}, {"IDV-REQ-5T9B2N7D", kTechnician, 200}, {"IDV-SMP-7Q2K9M4X", teacher, 404},
        {"IDV-REQ-5T9B2N7D", teacher, 404},     {"IDV-SMP-SCHOOL01", kTechnician, 404}, {"IDV-SMP-GONE0001", kTechnician, 404},
        {"IDV-OTH-KIND0001", kTechnician, 404},
    };
    // Both headers are set on every pass because the caller changes from case to case.
    for (const auto& c : cases) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(c.caller).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
        const HttpResult answer = client.get(kBase + "resolve/" + QString::fromLatin1(c.token) + "/");
        EXPECT_EQ(answer.status, c.status) << c.token << " as " << c.caller.toStdString() << ": " << answer.body.toStdString();
        // Every record uuid in this test starts with 6f1c2a10, so finding that text in a refusal
        // would mean the answer gave away which record the label names.
        if (c.status == 404) {
            EXPECT_EQ(answer.body.indexOf("6f1c2a10"), -1) << c.token;
        }
    }
    // Documents' verification answers stay as they were for every signed-in caller.
    const HttpResult document = client.get(kBase + "resolve/" + documentToken("OFF-2026-0001") + "/");
    // Sent with the headers left by the last case, so the caller here is the technician.
    EXPECT_EQ(document.status, 200) << document.body.toStdString();
    EXPECT_EQ(document.json()["data"]["resolved_kind"], "DOCUMENT_VERIFICATION");
}

TEST_F(IdentificationEndpoints, PrintJobsRefuseBadRequests) {
    signIn();
    addLabelledSample();
    // A first print, accepted as it stands. The refusals below each change one field of it, so it
    // must stay valid for them to prove anything.
    const Json good{{"template_code", "LAB_SAMPLE_50X25"},
                    {"tokens", {"IDV-SMP-7Q2K9M4X"}},
                    {"copies_count", 2},
                    {"batch_uuid", nullptr},
                    {"is_reprint", false},
                    {"reprint_reason", ""},
                    {"reprint_reason_notes", ""}};
    const HttpResult created = job(good);
    ASSERT_EQ(created.status, 201);
    EXPECT_TRUE(created.json()["data"]["id"].is_number_integer());
    struct Case {
        const char* name;
        const char* key;
        Json value;
    };
    const std::vector<Case> cases{
        {"unknown template", "template_code", "NOPE"},
        {"no tokens", "tokens", Json::array()},
        {"another tenant's token", "tokens", {"IDV-SMP-FOREIGN1"}},
        {"no copies", "copies_count", 0},
        {"too many copies", "copies_count", 51},
        {"reprint without a reason", "is_reprint", true},
    };
    // Each case overwrites one key in a fresh copy. For "reprint without a reason" only is_reprint
    // changes, and the empty reprint_reason already in the body becomes the error. For copies, 0
    // and 51 are refused while 2 was accepted.
    for (const auto& c : cases) {
        Json body = good;
        body[c.key] = c.value;
        EXPECT_EQ(job(body).status, 400) << c.name;
    }
    // A reason code is enough for a reprint: reprint_reason_notes stays empty and the job is still
    // created.
    Json reprint = good;
    reprint["is_reprint"] = true;
    reprint["reprint_reason"] = "LOST_LABEL";
    EXPECT_EQ(job(reprint).status, 201);
    client.removeHeader("Authorization");
    EXPECT_EQ(job(good).status, 401);
}

// Labels are printed by readers of the laboratory's samples or requests, and
// only for records they read: any other token answers as an unknown one.
TEST_F(IdentificationEndpoints, PrintJobsAreForReadersOfWhatTheLabelsName) {
    addLabelledSample();
    addRecord(laboratory::kSamples, QStringLiteral("6f1c2a10-0000-4000-8000-000000068101"), demo::educationFacilityId,
              Json{{"barcode", "EDU-0001"}});
    // Leaves out batch_uuid and reprint_reason_notes; the 201 below shows that a job may omit
    // both.
    const auto printing = [](const char* token) {
        return Json{{"template_code", "LAB_SAMPLE_50X25"},
                    {"tokens", Json::array({token})},
                    {"copies_count", 3},
                    {"is_reprint", true},
                    {"reprint_reason", "LOST_LABEL"}};
    };
    client.setHeader("Authorization", "Bearer " + server.mintAccessToken(demo::users::teacher).toUtf8());
    client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    // The technician prints this same label below, so the 403 is about the caller's rights and not
    // about the token.
    const HttpResult teacher = job(printing("IDV-SMP-7Q2K9M4X"));
    EXPECT_EQ(teacher.status, 403) << teacher.body.toStdString();

    signIn();
    EXPECT_EQ(job(printing("IDV-SMP-7Q2K9M4X")).status, 201);
    // The sample is stored under this barcode, but at the school, where the technician holds no
    // laboratory right.
    const HttpResult elsewhere = job(printing("EDU-0001"));
    const HttpResult unknown = job(printing("NO-SUCH-LABEL"));
    EXPECT_EQ(elsewhere.status, 400);
    // Whole bodies are compared, not just codes: a different message would tell the caller that
    // the label exists.
    EXPECT_EQ(elsewhere.body, unknown.body);
    EXPECT_EQ(job(printing("IDV-SMP-FOREIGN1")).body, unknown.body);
}

// A document's label is printed only where the document was issued: the
// administrator of another organization of the tenant prints labels of her
// own organization's documents, never of ours.
TEST_F(IdentificationEndpoints, ADocumentsLabelIsPrintedOnlyInTheOrganizationThatIssuedIt) {
    const QString founder = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa02");
    server.users().createUser(
        UserAccount{founder, QStringLiteral("founder@example.org"), QStringLiteral("founder"), QStringLiteral("Founder"), true},
        QStringLiteral("Founder-Password-1"));
    // Same tenant as the demo users but a different organization, so tenant checks alone can't
    // keep her from the demo organization's documents.
    server.users().addMembership(
        Membership{founder, demo::tenantId, homedemo::healthOrganizationId, homedemo::clinicFacilityId, "ORG_ADMIN"});
    // The values are matched by position and are all text, so the compiler won't notice two of
    // them swapped. The last two, organization and facility, tie the document to the founder's
    // clinic.
    const QString own = registerVerifiableDocument(
        server, VerifiableDocument{demo::tenantId, QStringLiteral("CLN-2026-0001"), QStringLiteral("Clinic letter"),
                                   QStringLiteral("Clinic"), QStringLiteral("2026-03-07T09:05:00"), QString(64, u'0'),
                                   homedemo::healthOrganizationId, homedemo::clinicFacilityId});
    const auto reprint = [](const QString& token) {
        return Json{{"template_code", "LAB_SAMPLE_50X25"},
                    {"tokens", Json::array({toStdString(token)})},
                    {"copies_count", 3},
                    {"is_reprint", true},
                    {"reprint_reason", "LOST_LABEL"}};
    };
    signInAs(founder, homedemo::healthOrganizationId);
    EXPECT_EQ(job(reprint(own)).status, 201);
    const HttpResult ours = job(reprint(documentToken("OFF-2026-0001")));
    EXPECT_EQ(ours.status, 400) << ours.body.toStdString();
    EXPECT_EQ(ours.body, job(reprint(QStringLiteral("NO-SUCH-LABEL"))).body);
    // Checks that the refused job left nothing behind. It has to run before the technician's job
    // below, which carries the same token and is accepted. A wildcard character inside the token
    // could only widen the LIKE match, never hide a stored job.
    QSqlQuery jobs = server.database().run("SELECT COUNT(*) FROM idv_print_jobs WHERE body LIKE ?",
                                           {QStringLiteral("%") + documentToken("OFF-2026-0001") + u'%'});
    ASSERT_TRUE(jobs.next());
    EXPECT_EQ(jobs.value(0).toInt(), 0);

    signIn();  // the laboratory's technician prints it
    // The same body the founder was refused, so the difference lies in who asks and for which
    // organization.
    EXPECT_EQ(job(reprint(documentToken("OFF-2026-0001"))).status, 201);
}

TEST_F(IdentificationEndpoints, VerifyIsPublicRefusesForgedTokensAndIsLimitedPerAddress) {
    const QString superseded = documentToken("OFF-2026-0003-V1");
    // No sign-in happens in this test, so the 200 shows that verification needs no bearer.
    const HttpResult answer = client.get(kBase + QStringLiteral("verify/") + superseded + "/");
    ASSERT_EQ(answer.status, 200);
    const Json data = answer.json()["data"];
    EXPECT_EQ(data["status"], "SUPERSEDED");
    // The answer carries the successor's token, not its number, so a client can verify the newer
    // document directly, as done below.
    const QString next = QString::fromStdString(data["superseded_by_token"].get<std::string>());
    EXPECT_EQ(next, documentToken("OFF-2026-0003"));
    EXPECT_FALSE(data.contains("tenant"));
    EXPECT_TRUE(data.contains("title"));
    // Fixes the number of published fields: adding one to the public answer fails here until the
    // count is changed on purpose.
    EXPECT_EQ(data.size(), 9u);
    EXPECT_EQ(client.get(kBase + QStringLiteral("verify/") + next + "/").json()["data"]["status"], "VALID");

    QString forged = superseded;
    // Changes exactly one character, the last but one. An A becomes B and anything else becomes A,
    // so the result always differs from the real token. The token must have at least two
    // characters.
    forged[forged.size() - 2] = forged[forged.size() - 2] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_EQ(client.get(kBase + QStringLiteral("verify/") + forged + "/").status, 404);
    // A label that signed-in callers can resolve is still unknown to the public endpoint.
    EXPECT_EQ(client.get(kBase + QStringLiteral("verify/IDV-SMP-7Q2K9M4X/")).status, 404);
    int statusAfterLimit = 0;
    // Stops at the first 429 or after 40 requests. The four verify calls above may already count
    // towards the limit, so this only shows that it is reached within 40 more, not its exact
    // value. Checks that expect another verify answer belong before this loop.
    for (int i = 0; i < 40 && statusAfterLimit != 429; ++i) {
        statusAfterLimit = client.get(kBase + QStringLiteral("verify/") + next + "/").status;
    }
    EXPECT_EQ(statusAfterLimit, 429);
}

}  // namespace
}  // namespace nuvra::sandbox
