/*
 * Drives the report routes over HTTP against a sandbox server and checks the JSON and files that
 * come back. The fixture registers the file and reporting routes, signs in the laboratory director
 * and stores four requests and three samples; the tests then call its helpers, which wrap a body,
 * check for status 200 and unpack "data". The expected figures follow from those rows together
 * with the seeded templates, so a changed row or date shifts the counts in several tests.
 * Googletest builds the fixture afresh for each test, so a switched user or an extra row does not
 * carry over.
 */
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/resource_store.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/word/word_reader.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace runnable_reports_test {
namespace {

using namespace reporting::testsupport;

const QString kReports = QStringLiteral("/api/v1/reporting/reports/");
// An inactive template: the list leaves it out, and its detail and preview answer 404.
const QString kRetired = QStringLiteral("6f1c2a10-0000-4000-8000-000000006002");
// Active in spite of its name, so the list includes it; none of its objects draws on a query.
const QString kDraft = QStringLiteral("6f1c2a10-0000-4000-8000-000000006003");

// The default month takes in R-1, R-2 and R-3 (2, 10 and 20 January 2026) and leaves out R-OLD of
// June 2025. The strings go out as given, so a test can pass an unreadable or reversed period.
Json period(const char* from = "2026-01-01T00:00:00.000Z", const char* to = "2026-01-31T23:59:59.000Z") {
    return Json{{"date_from", from}, {"date_to", to}};
}

// Finds a projection by its binding id, so the tests do not depend on the order of the objects.
// ADD_FAILURE is used because the ASSERT macros cannot stand in a function that returns a value;
// the empty object lets the test run on, already marked as failed.
Json projectionOf(const Json& preview, const char* bindingId) {
    for (const Json& projection : preview["projections"])
        if (projection["bindingId"] == bindingId) return projection;
    ADD_FAILURE() << "no projection " << bindingId;
    return Json::object();
}

// The server, the client and the sign-in helpers come from the base class. Everything the tests
// send goes through the one client, so its headers and its user persist from call to call within a
// test.
class RunnableReports : public labtest::LaboratoryCallerStandIn {
protected:
    RunnableReports() {
        registerFileEndpoints(server);
        registerReportingEndpoints(server);
        // The default caller of every test, who holds the report right; a test that needs somebody
        // else calls at() again.
        at(users::labDirector);
        // Three requests lie in January and two of these are SUBMITTED, which gives the count of 3
        // and the two table rows that the preview test expects. R-OLD is there to be left out by
        // its date.
        const char* requests[][3] = {{"R-1", "SUBMITTED", "2026-01-02T10:00:00Z"},
                                     {"R-2", "COMPLETED", "2026-01-10T10:00:00Z"},
                                     {"R-3", "SUBMITTED", "2026-01-20T10:00:00Z"},
                                     {"R-OLD", "SUBMITTED", "2025-06-01T10:00:00Z"}};
        for (const auto& [number, status, created] : requests)
            put("laboratory_requests", Json{{"request_number", number}, {"intake_status", status}, {"created_at", created}});
        // Grouped by material these make two points, CONCRETE_CUBE with 2 and SOIL with 1, and
        // their date lies inside the default period.
        for (const char* material : {"CONCRETE_CUBE", "CONCRETE_CUBE", "SOIL"})
            put("laboratory_samples", Json{{"sample_type_code", material}, {"created_at", "2026-01-05T00:00:00Z"}});
        // With this membership the teacher is refused for lacking the right and not for being a
        // stranger to the facility.
        reporting::testsupport::addLaboratoryTeacher(server);
    }

public:
    void put(const char* collection, Json document, const QString& tenant = demo::tenantId) {
        reporting::testsupport::putLaboratoryRow(server, collection, std::move(document), tenant);
    }

    HttpResult post(const QString& path, const Json& body) {
        return client.send("POST", path, QByteArray::fromStdString(body.dump()));
    }

    // Uses EXPECT, so after a refusal the test goes on with whatever "data" the error answer
    // holds, and its later checks fail too. The body of the refusal is printed with the status.
    Json preview(const Json& parameters) {
        const HttpResult answer = post(kReports + kMonthlyTemplate + "/preview/", Json{{"parameters", parameters}});
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // Runs over the default period, so only the language differs between two calls.
    Json generate(const char* language) {
        const HttpResult answer =
            post(kReports + kMonthlyTemplate + "/generate/", Json{{"parameters", period()}, {"language", language}});
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // A download as the hub sends it: the tenant header alone.
    HttpResult download(const Json& artifact, const QByteArray& tenant = demo::tenantId.toUtf8()) {
        // The client is shared, so both headers are put back before returning. They go back to the
        // demo tenant and the laboratory facility, not to what was set before, so a test with
        // headers of its own has to set them again afterwards.
        client.removeHeader("X-Facility-Id");
        client.setHeader("X-Tenant-Id", tenant);
        const HttpResult answer = client.get(kFilesRoute + QString::fromStdString(artifact.value("fileUuid", "")) + "/download/");
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
        return answer;
    }
};

TEST_F(RunnableReports, ListsTheActiveTemplatesOfTheApplication) {
    const HttpResult list = client.get(kReports + "?applicationCode=laboratory.construction");
    ASSERT_EQ(list.status, 200) << list.body.toStdString();
    const Json reports = list.json()["data"];
    QStringList ids;
    for (const Json& report : reports) ids << QString::fromStdString(report["reportUuid"].get<std::string>());
    // Sorted because the test does not fix the order of the list; the expected ids are already in
    // ascending order, ending in 6001 and 6003.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{kMonthlyTemplate, kDraft})) << "the inactive template is no runnable report";
    // An application without templates gets an empty list and not an error.
    EXPECT_TRUE(client.get(kReports + "?applicationCode=billing").json()["data"].empty());
}

TEST_F(RunnableReports, DetailCountsTheQueriesItsObjectsDrawOn) {
    const Json detail = client.get(kReports + kMonthlyTemplate + "/").json()["data"];
    EXPECT_EQ(detail["code"], "LAB-MONTHLY");
    EXPECT_EQ(detail["supportedLanguages"], Json::array({"ar", "en"}));
    // Distinct queries are counted, not objects: two of the six objects reuse a query that another
    // one already draws on.
    EXPECT_EQ(detail["boundQueryCount"], 4) << "six objects over four saved queries";
    EXPECT_EQ(client.get(kReports + kDraft + "/").json()["data"]["boundQueryCount"], 0);
}

TEST_F(RunnableReports, PreviewProjectsEveryObjectOverThePeriod) {
    const Json preview = this->preview(period());
    EXPECT_EQ(preview["reportUuid"], kMonthlyTemplate.toStdString());
    // An ASSERT, since the checks below make no sense when projections are missing.
    ASSERT_EQ(preview["projections"].size(), 6u);
    EXPECT_EQ(projectionOf(preview, "lab-monthly-request-count")["value"], 3) << "R-OLD is outside the period";
    EXPECT_EQ(projectionOf(preview, "lab-monthly-request-kpi")["value"], 3);
    EXPECT_EQ(projectionOf(preview, "lab-monthly-latest-status")["kind"], "SCALAR");
    // Checks just that there is a text; which status it is stays open.
    EXPECT_TRUE(projectionOf(preview, "lab-monthly-latest-status")["value"].is_string());

    const Json table = projectionOf(preview, "lab-monthly-requests-table");
    EXPECT_EQ(table["kind"], "TABLE");
    // Compared as arrays, so the order of the columns matters as well as their codes and titles.
    EXPECT_EQ(table["columns"], Json::parse(R"([{"code":"test_request.request_number","title":"Request"},
                                                 {"code":"test_request.status","title":"Status"}])"));
    // R-1 and R-3. R-2 is COMPLETED and drops out by the status, R-OLD by the date.
    ASSERT_EQ(table["rows"].size(), 2u) << "the table's query runs on its default status, SUBMITTED";
    for (const Json& row : table["rows"]) EXPECT_EQ(row["test_request.status"], "SUBMITTED");

    const Json chart = projectionOf(preview, "lab-monthly-samples-chart");
    EXPECT_EQ(chart["kind"], "CHART");
    // The order of the points counts here, while the order of the keys within a point does not.
    EXPECT_EQ(chart["series"], Json::parse(R"([{"category":"CONCRETE_CUBE","value":2,"sample.count":2},
                                                 {"category":"SOIL","value":1,"sample.count":1}])"))
        << "each point holds its measures under their fields";
}

TEST_F(RunnableReports, PreviewTakesRuntimeValuesOfAQuery) {
    Json parameters = period();
    // Runtime values are keyed by the id of the query and then by the parameter's name. COMPLETED
    // replaces the default SUBMITTED, so of the January requests only R-2 is left.
    parameters["queryParameters"] = Json{{kByStatusQuery.toStdString(), {{"status", "COMPLETED"}}}};
    const Json rows = projectionOf(preview(parameters), "lab-monthly-requests-table")["rows"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["test_request.request_number"], "R-2");
}

TEST_F(RunnableReports, GenerationKeepsPdfAndWordFilesForTheFacilityReaders) {
    const Json generated = generate("en");
    EXPECT_FALSE(generated.value("executionUuid", "").empty());
    // Adds up to 8. Six objects draw on the four queries, so a query that serves several objects
    // is counted once.
    EXPECT_EQ(generated["rowCount"], 1 + 3 + 2 + 2) << "the rows of each of the four queries (the count is one)";
    EXPECT_TRUE(generated["durationMs"].is_number_integer());
    const Json pdf = generated["artifacts"]["pdf"];
    const Json docx = generated["artifacts"]["docx"];

    const HttpResult pdfFile = download(pdf);
    ASSERT_EQ(pdfFile.status, 200) << pdfFile.body.toStdString();
    EXPECT_TRUE(pdfFile.body.startsWith("%PDF"));
    // Hashes the bytes that were downloaded, so the stored file must be exactly the one the answer
    // describes. toHex() writes lower case, and the artifact's digest has to do the same.
    EXPECT_EQ(QCryptographicHash::hash(pdfFile.body, QCryptographicHash::Sha256).toHex().toStdString(), pdf["sha256"]);
    // Looks for the font's name in the raw bytes, which works only while the PDF writer leaves its
    // font entries uncompressed.
    EXPECT_TRUE(pdfFile.body.contains("Roboto")) << "drawn in the bundled faces";
    const HttpResult docxFile = download(docx);
    ASSERT_EQ(docxFile.status, 200);
    EXPECT_EQ(word::scanDocx(docxFile.body).errorCode, QString()) << "a Word document the stand-in reads back";

    // Another tenant, a reader without the report right, another organization.
    EXPECT_EQ(download(pdf, "6f1c2a10-0000-4000-8000-0000000000ff").status / 100, 4);
    // The teacher belongs to the facility but may not view reports. The answer is 404 and not 403,
    // so it does not tell that the file exists.
    at(users::teacher);
    EXPECT_EQ(download(pdf).status, 404);
    signInAs(enterprise::platformAdminId, enterprise::secondOrganizationId);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    // Integer division accepts any 4xx status (403 / 100 is 4), as the test asks for a refusal and
    // not for a certain one.
    EXPECT_EQ(download(pdf).status / 100, 4);
}

TEST_F(RunnableReports, ArabicGenerationIsDrawnInTheArabicFace) {
    const HttpResult arabic = download(generate("ar")["artifacts"]["pdf"]);
    ASSERT_EQ(arabic.status, 200);
    EXPECT_TRUE(arabic.body.contains("NotoSansArabic"));
    const HttpResult english = download(generate("en")["artifacts"]["pdf"]);
    // The counter-check: if the Arabic face went into every file, the check above would pass
    // without proving anything.
    EXPECT_FALSE(english.body.contains("NotoSansArabic"));
}

// One request and the refusal it must get. A null body is sent as no body at all, and because
// `actor` comes last with a default, a row that omits it runs as the laboratory director.
struct Refusal {
    const char* name;
    const char* method;
    QString path;
    Json body;
    int status;
    const char* code;
    QString actor = users::labDirector;
};

TEST_F(RunnableReports, RefusalsOfEachRoute) {
    // A valid body, so that a refused request using it fails for the reason its row names and not
    // for its content.
    const Json good{{"parameters", period()}, {"language", "en"}};
    const Refusal refusals[] = {
        {"list without the report right", "GET", kReports, nullptr, 403, "PERMISSION_DENIED", users::teacher},
        {"detail without the report right", "GET", kReports + kMonthlyTemplate + "/", nullptr, 403, "PERMISSION_DENIED",
         users::teacher},
        {"preview without the report right", "POST", kReports + kMonthlyTemplate + "/preview/", good, 403, "PERMISSION_DENIED",
         users::teacher},
        {"generation without the report right", "POST", kReports + kMonthlyTemplate + "/generate/", good, 403,
         "PERMISSION_DENIED", users::teacher},
        {"unknown report", "GET", kReports + "unknown/", nullptr, 404, "NOT_FOUND"},
        {"inactive report", "GET", kReports + kRetired + "/", nullptr, 404, "NOT_FOUND"},
        {"preview of an inactive report", "POST", kReports + kRetired + "/preview/", good, 404, "NOT_FOUND"},
        {"generation of an unknown report", "POST", kReports + "unknown/generate/", good, 404, "NOT_FOUND"},
        {"preview without parameters", "POST", kReports + kMonthlyTemplate + "/preview/", Json::object(), 400,
         "VALIDATION_ERROR"},
        {"preview with an unreadable date", "POST", kReports + kMonthlyTemplate + "/preview/",
         Json{{"parameters", period("yesterday")}}, 400, "VALIDATION_ERROR"},
        {"preview ending before it starts", "POST", kReports + kMonthlyTemplate + "/preview/",
         Json{{"parameters", period("2026-02-01T00:00:00.000Z", "2026-01-01T00:00:00.000Z")}}, 400, "VALIDATION_ERROR"},
        {"generation in a language the report lacks", "POST", kReports + kMonthlyTemplate + "/generate/",
         Json{{"parameters", period()}, {"language", "ku"}}, 400, "VALIDATION_ERROR"},
        {"generation without a language", "POST", kReports + kMonthlyTemplate + "/generate/", Json{{"parameters", period()}}, 400,
         "VALIDATION_ERROR"},
    };
    for (const Refusal& r : refusals) {
        // Set for each row, because the client keeps its user: the teacher of the first rows would
        // otherwise stay signed in for the rest and turn their 404 and 400 into 403.
        at(r.actor);
        const HttpResult answer =
            client.send(r.method, r.path, r.body.is_null() ? QByteArray() : QByteArray::fromStdString(r.body.dump()));
        // EXPECT lets the loop finish, so one wrong row does not hide the others; the row's name
        // tells which one it was.
        EXPECT_EQ(answer.status, r.status) << r.name << ": " << answer.body.toStdString();
        EXPECT_EQ(answer.json().value("code", ""), r.code) << r.name;
    }
}

TEST_F(RunnableReports, AnotherOrganizationsTemplateIsNotFound) {
    // Copies a template that does work and changes just its id and organization, so the
    // organization is the one reason left for the 404. The new id keeps the original row apart
    // from the copy. The lookup is dereferenced at once, so the demo seed has to contain the
    // monthly template.
    ResourceRow foreign = *server.resources().find(QStringLiteral("reporting_document_studio_assets"), kMonthlyTemplate, {});
    foreign.id = QStringLiteral("foreign-report");
    foreign.organization = QStringLiteral("organization-other");
    server.resources().insert(foreign);
    EXPECT_EQ(client.get(kReports + "foreign-report/").status, 404);
    EXPECT_EQ(post(kReports + "foreign-report/preview/", Json{{"parameters", period()}}).status, 404);
}

}  // namespace
}  // namespace runnable_reports_test
}  // namespace nuvra::sandbox
