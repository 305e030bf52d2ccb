/*
 * Tests the archive rules on a fixed list of documents and the archive controller against a
 * scripted local backend. The rule tests are plain input and output tables around `kArchive` and a
 * small `translate`. The controller test is one long sequence in which each step relies on the
 * state left by the one before: overlapping loads, a failed load, a category change, then disposal
 * during a load.
 */
#include "platform/reporting/presentation/archive/dms_archive_rules.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_controller.h"

#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::reporting {
namespace {

namespace rules = DmsArchiveRules;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::TestBackend;

const char kDocuments[] = "/api/v1/document_management/documents/";

DmsDocumentItem document(const char* code, const char* type, const char* status, const char* hash = "") {
    DmsDocumentItem item;
    item.documentCode = code;
    item.documentType = type;
    item.status = status;
    item.versionHash = hash;
    return item;
}

// Each entry covers a different case: "approved" counts as locked, "cert-low" has a type that
// differs from the constant in case alone, its status "ISSUED" is neither locked nor draft, and
// "MEMO" has no label. Adding or reordering entries changes the expected counts, the code lists
// and the `mid(0, 3)` check.
const QList<DmsDocumentItem> kArchive = {
    document("CERT-1", "CERTIFICATE", "LOCKED", "a1b2c3d4e5f6"),
    document("LAB-7", "LAB_TEST_REPORT", "approved", "ffee0011"),
    document("LAB-8", "LAB_TEST_REPORT", "DRAFT"),
    document("cert-low", "certificate", "ISSUED"),
    document("MEMO-2", "MEMO", "draft"),
};

// Any key other than the first two gives "General", so a mistyped key would show up as that label.
QString translate(const QString& key) {
    if (key == QLatin1String("dms_type_certificate")) return QStringLiteral("Certificate");
    if (key == QLatin1String("dms_type_lab_report")) return QStringLiteral("Lab test report");
    return QStringLiteral("General");
}

QStringList codes(const QList<DmsDocumentItem>& documents) {
    QStringList out;
    for (const auto& item : documents) out << item.documentCode;
    return out;
}

TEST(DmsArchiveRules, CountsAndFiltersKeepCaseWhileTheSearchIgnoresIt) {
    // General is 2 because "cert-low" joins "MEMO-2" there. Locked is 2 through "LOCKED" and
    // "approved", draft is 2 through "DRAFT" and "draft".
    EXPECT_EQ(rules::countsOf(kArchive),
              (rules::CategoryCounts{.all = 5, .certificates = 1, .labReports = 2, .general = 2, .locked = 2, .draft = 2}));
    // The first three documents are one certificate and two lab reports, which leaves general at 0
    // and hides the chip.
    EXPECT_FALSE(rules::showsGeneralChip(rules::countsOf(kArchive.mid(0, 3))));
    // The rows pair a category with a search. "  A1B2 " checks trimming and case against the hash,
    // "lab test" can match through the translated label alone, and "lab-8" under LOCKED finds
    // nothing because that document is a draft.
    const struct {
        QString category;
        QString search;
        QStringList expected;
    } cases[] = {
        {"ALL", "", {"CERT-1", "LAB-7", "LAB-8", "cert-low", "MEMO-2"}},
        {"CERTIFICATE", "", {"CERT-1"}},
        {"GENERAL", "", {"cert-low", "MEMO-2"}},
        {"LOCKED", "", {"CERT-1", "LAB-7"}},
        {"DRAFT", "", {"LAB-8", "MEMO-2"}},
        {"ALL", "  A1B2 ", {"CERT-1"}},
        {"ALL", "lab test", {"LAB-7", "LAB-8"}},
        {"ALL", "certificate", {"CERT-1", "cert-low"}},
        {"GENERAL", "certificate", {"cert-low"}},
        {"ALL", "memo", {"MEMO-2"}},
        {"LOCKED", "lab-8", {}},
        {"UNKNOWN", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codes(rules::visibleDocuments(kArchive, c.category, c.search, translate)), c.expected)
            << c.category.toStdString() << " / " << c.search.toStdString();
    }
}

TEST(DmsArchiveRules, PresentationComparesUpperCasedTypes) {
    const struct {
        const char* type;
        QString labelKey;
        QString label;
    } types[] = {{"certificate", "dms_type_certificate", "Certificate"},
                 {"LAB_TEST_REPORT", "dms_type_lab_report", "Lab test report"},
                 {"General", "dms_type_general", "General"},
                 {"MEMO", "", "MEMO"}};
    for (const auto& c : types) {
        // "MEMO" expects an empty key here and its own text as the label below.
        EXPECT_EQ(rules::typeLabelKey(c.type), c.labelKey) << c.type;
        EXPECT_EQ(rules::typeLabel(c.type, translate), c.label) << c.type;
    }
    const struct {
        const char* status;
        QString key;
    } states[] = {{"LOCKED", "dms_filter_status_locked"},
                  {"Approved", "dms_filter_status_locked"},
                  {"ISSUED", "dms_filter_status_draft"},
                  {"DRAFT", "dms_filter_status_draft"}};
    // "ISSUED" expects the draft key although the DRAFT filter leaves such a document out.
    for (const auto& c : states) EXPECT_EQ(rules::lockStateKey(document("D", "MEMO", c.status)), c.key) << c.status;

    // Eight characters are kept whole, the ninth is cut, and an empty hash stays empty.
    EXPECT_EQ(rules::shortHash("12345678"), "12345678");
    EXPECT_EQ(rules::shortHash("123456789"), "12345678");
    EXPECT_EQ(rules::shortHash(""), "");
    // Starts in UTC and compares with Qt's own local conversion, so the test holds in whatever
    // time zone it runs. The 780 milliseconds must not appear.
    const QDateTime created(QDate(2025, 3, 14), QTime(9, 26, 53, 780), QTimeZone::utc());
    EXPECT_EQ(rules::createdAtText(created), created.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));
    // 19 is the length of the pattern: 10 for the date, 1 space, 8 for the time.
    EXPECT_EQ(rules::createdAtText(created.toLocalTime()).size(), 19);
    // 559 and 560 pin the limit as inclusive.
    EXPECT_FALSE(rules::cardIsOneRow(559));
    EXPECT_TRUE(rules::cardIsOneRow(560));
}

Json documentJson(const char* uuid, const char* code) {
    Json item = Json::object();
    item["uuid"] = uuid;
    item["document_code"] = code;
    item["document_type"] = "LAB_TEST_REPORT";
    item["status"] = "LOCKED";
    return item;
}

class DmsArchiveControllerTest : public ::testing::Test {
protected:
    // The backend must be running before `make` asks for its base URL.
    void SetUp() override { backend.start(); }
    std::unique_ptr<DmsDocumentsArchiveController> make() {
        return std::make_unique<DmsDocumentsArchiveController>(
            "tenant-1", "fac-1", std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl())));
    }
    TestBackend backend;
};

TEST_F(DmsArchiveControllerTest, TheNewestLoadWinsAndAFailureKeepsTheList) {
    // Replies are handed out in order of arrival: a slow old list, a fast new one, then a failure.
    // The 300 ms delay keeps the first request open while the second load finishes.
    backend.on("GET", kDocuments)
        .replySequence({ScriptedResponse::json(200, Json::array({documentJson("d0", "OLD")})).withDelay(300),
                        ScriptedResponse::json(200, Json::array({documentJson("d1", "LAB-1"), documentJson("d2", "LAB-2")})),
                        ScriptedResponse::json(500, Json{{"code", "DOWN"}})});
    auto controller = make();
    EXPECT_FALSE(controller->state().loading);
    auto older = controller->load();
    // Loading is already set when `load` returns, before the task has been run to its end.
    EXPECT_TRUE(controller->state().loading);
    // The answers go by arrival: the older request must be the first one in.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return backend.requests().size() == 1; }));
    // The newer load finishes first. The older one is then run to its end as well, so its late
    // answer has had its chance to overwrite the list.
    runTask(controller->load());
    runTask(std::move(older));
    // "OLD" here would mean the late answer had replaced the newer one.
    EXPECT_EQ(codes(controller->state().documents), (QStringList{"LAB-1", "LAB-2"}));
    EXPECT_FALSE(controller->state().loading);
    EXPECT_EQ(backend.requests().front().header("x-tenant-id"), "tenant-1");

    // Takes the third reply, the 500. An error is reported, and the two documents from the earlier
    // load remain.
    runTask(controller->load());
    ASSERT_TRUE(controller->state().error.has_value());
    EXPECT_FALSE(controller->state().error->isEmpty());
    EXPECT_EQ(controller->state().documents.size(), 2);

    controller->setCategory("GENERAL");
    EXPECT_EQ(controller->state().category, "GENERAL");
    EXPECT_TRUE(controller->state().error.has_value());  // a chip does not clear the banner

    // Replaces the used-up sequence. The delay keeps this request pending long enough for
    // `dispose` to come before the answer.
    backend.on("GET", kDocuments).reply(ScriptedResponse::json(200, Json::array()).withDelay(200));
    auto last = controller->load();
    EXPECT_FALSE(controller->state().error.has_value());  // a new load does
    controller->dispose();
    // The task must still come to an end after disposal. Its answer is an empty list, so a count
    // of 2 afterwards shows that it was not applied.
    runTask(std::move(last));
    EXPECT_EQ(controller->state().documents.size(), 2);  // dropped after dispose
}

}  // namespace
}  // namespace nuvra::reporting
