/*
 * Checks the ledger's display rules directly, then drives the real page against a scripted HTTP
 * backend. Entries are built from JSON through the DTO's own parser, so wire field names and
 * displayed text are tested together. Each page test scripts the backend's reply before open(),
 * because opening the page already sends the first load. After that the tests act on child widgets
 * found by object name and compare recorded requests and visible text. Where one test causes
 * several loads, the number passed to settle rises by one with each.
 */
#include "modules/enterprise_admin/document_registry/presentation/ledger/official_document_ledger_page.h"

#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_entry_detail_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page_test_support.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;

const QString kLedgerPath = QStringLiteral("/api/v1/document-registry/ledger/");

// The time is 23:30 UTC so that a conversion to a zone east of UTC would move the date to 6 March
// and fail the date checks. The id also ends the official number: id "3" gives OUT/2024/3.
Json entryJson(const std::string& id, const char* status) {
    return Json{{"id", id},
                {"official_number", "OUT/2024/" + id},
                {"official_date", "2024-03-05T23:30:00Z"},
                {"document_type_code", "OFFICIAL_LETTER"},
                {"status", status},
                {"sequence_value", 12},
                {"scheme", Json{{"id", "s1"}, {"code", "SCH-OUT"}, {"name", "Outgoing"}}},
                {"scheme_version_number", 2},
                {"issuer_display_name", "Central Laboratory"},
                {"subject_snapshot", Json{{"title", "Results"}}},
                {"recipient_snapshot", Json{{"name", "Ministry"}}},
                {"issuance_key", "ISS-1"},
                {"sha256_hash", "abc123"},
                {"issued_by", "admin@x"}};
}

// The count is independent of the number of items, so a reply can hold two rows and still announce
// 30 entries, which is three pages at ten per page.
Json pageJson(Json items, qint64 count) {
    return Json{{"success", true}, {"data", Json{{"results", std::move(items)}, {"count", count}}}};
}

OfficialDocumentRegistryEntryDTO entryFrom(const Json& json) { return OfficialDocumentRegistryEntryDTO::fromJson(json); }

QStringList labels(const std::vector<LedgerInfoRow>& rows) {
    QStringList out;
    for (const LedgerInfoRow& row : rows) out << row.label;
    return out;
}

TEST(LedgerRules, DatesStatusesTitlesAndTheDialogsRows) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    // Late evening in UTC must still give the same calendar day, whatever zone the test machine is
    // in.
    EXPECT_EQ(ledgerDateText(QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(ledgerDateText(std::nullopt), QStringLiteral("—"));
    struct Row {
        OfficialRegistryStatus status;
        const char* key;
        QColor colour;
    };
    // One line per status ties its text key to its colour, so a swapped case in either switch
    // fails with the key in the message.
    for (const Row& row : std::vector<Row>{{OfficialRegistryStatus::reserved, "status_reserved", QColor(0xFF, 0x8F, 0x00)},
                                           {OfficialRegistryStatus::issued, "status_issued", theme.success},
                                           {OfficialRegistryStatus::voided, "status_voided", theme.error},
                                           {OfficialRegistryStatus::revoked, "status_revoked", QColor(0xFF, 0x57, 0x22)},
                                           {OfficialRegistryStatus::superseded, "status_superseded", QColor(0x9C, 0x27, 0xB0)}}) {
        EXPECT_STREQ(ledgerStatusKey(row.status), row.key);
        EXPECT_EQ(ledgerStatusColour(row.status, theme), row.colour) << row.key;
    }
    // Reserved is the one status whose badge background differs from its status colour: FFC107
    // here against FF8F00 in the table above.
    EXPECT_EQ(ledgerBadgeBackground(OfficialRegistryStatus::reserved, theme), QColor(0xFF, 0xC1, 0x07));

    const auto full = entryFrom(entryJson("1", "ISSUED"));
    EXPECT_EQ(ledgerTitle(full), QStringLiteral("Results"));
    // Seven is the three fixed rows (date, direction, type) plus subject, recipient, issuer and
    // issued by.
    EXPECT_EQ(labels(ledgerMetadataRows(full)).size(), 7);
    // The five are scheme, scheme version, sequence value, issuance key and hash. The indexes
    // below hold only while the scheme and version rows come first.
    const QStringList audit = labels(ledgerAuditRows(full));
    EXPECT_EQ(audit.size(), 5);  // no void reason
    EXPECT_EQ(ledgerAuditRows(full)[2].value, QStringLiteral("#12"));
    EXPECT_TRUE(ledgerAuditRows(full)[3].monospace);

    // The sparse entry mixes two kinds of absence: fields that are erased and fields that are
    // present but empty. Title and issuer are empty, and must be treated like missing ones by the
    // title and the metadata rows.
    Json sparse = entryJson("2", "VOIDED");
    sparse["subject_snapshot"] = Json{{"title", ""}};
    sparse["issuer_display_name"] = "";
    // A scheme with a code but no name; the name part stays blank, which leaves the leading space
    // in " (SCH-OUT)" below.
    sparse["scheme"] = Json{{"id", "s1"}, {"code", "SCH-OUT"}};
    for (const char* gone : {"recipient_snapshot", "issued_by", "sequence_value", "scheme_version_number", "issuance_key",
                             "sha256_hash", "official_date"})
        sparse.erase(gone);
    sparse["void_reason"] = "Wrong recipient";
    const auto thin = entryFrom(sparse);
    EXPECT_EQ(ledgerTitle(thin), QStringLiteral("OFFICIAL_LETTER"));
    const auto metadata = ledgerMetadataRows(thin);
    ASSERT_EQ(metadata.size(), 3u);  // date, direction, type only
    EXPECT_EQ(metadata[0].value, QStringLiteral("—"));
    const auto rows = ledgerAuditRows(thin);
    // The sequence row stays although its field was erased, and shows #0. With the scheme and the
    // void reason that makes three.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value, QStringLiteral(" (SCH-OUT)"));
    EXPECT_EQ(rows[1].value, QStringLiteral("#0"));
    EXPECT_EQ(rows[2].value, QStringLiteral("Wrong recipient"));
    EXPECT_TRUE(rows[2].error);
    // An empty void reason gives no row, leaving scheme and sequence.
    sparse["void_reason"] = "";
    EXPECT_EQ(ledgerAuditRows(entryFrom(sparse)).size(), 2u);
}

class LedgerPageTest : public registry_hub_test::HubPageTest {
protected:
    // May be called more than once in a test; each call builds a fresh repository, page and
    // window, and page then points to the newest one.
    void open() {
        auto repository = std::make_shared<ApiDocumentRegistryRepository>(testing::clientOn(backend.baseUrl()));
        page = new OfficialDocumentLedgerPage(QStringLiteral("t1"), std::make_shared<OfficialRegistryService>(repository),
                                              newWindow());
        mount(page, false);
        ASSERT_TRUE(showSettled());
    }
    // Counts just the ledger's GET requests, so other traffic to the backend cannot disturb the
    // checks.
    std::vector<testing::RecordedRequest> loads() const { return backend.requestsTo("GET", kLedgerPath); }

    // Not owned here; the page is created with the window from newWindow() as its parent.
    OfficialDocumentLedgerPage* page = nullptr;
};

TEST_F(LedgerPageTest, StatusChoicesReloadFromPageOneAndTheRowsShowWhatTheyHold) {
    Json sparse = entryJson("2", "VOIDED");
    sparse.erase("official_date");
    sparse["issuer_display_name"] = "";
    sparse["subject_snapshot"] = Json{{"title", ""}};
    backend.on("GET", kLedgerPath).reply(200, pageJson(Json::array({entryJson("1", "ISSUED"), sparse}), 30));
    open();
    // With no status chosen the query has no status parameter at all, rather than an empty one.
    EXPECT_EQ(loads().front().rawQuery, "tenant_id=t1&direction=OUTGOING&page=1&page_size=10");
    ASSERT_TRUE(waitUntil([&] { return visibleTexts("ledger_title").size() == 2; }));
    EXPECT_EQ(visibleTexts("ledger_title"), (QStringList{"Results", "OFFICIAL_LETTER"}));
    EXPECT_EQ(visibleTexts("ledger_date"), (QStringList{"2024-03-05", "—"}));
    // The second issuer is an empty label, not a missing one: the row tests whether the issuer is
    // set, not whether it has text.
    EXPECT_EQ(visibleTexts("ledger_issuer"), (QStringList{"Central Laboratory", ""}));
    EXPECT_EQ(visibleTexts("ledger_recipient"), (QStringList{"To: Ministry", "To: Ministry"}));
    testing::saveScreenshot(window.get(), QStringLiteral("document_registry"), QStringLiteral("ledger_list_en_ltr"));

    // Leaves page one first; otherwise page=1 in the next request would not prove that choosing a
    // status resets the page.
    page->frame()->pagination()->params().onPageChanged(3);
    ASSERT_TRUE(settle(2));
    auto* status = page->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("ledger_status"));
    // The index follows ledgerStatusChoices: all 0, issued 1, reserved 2, voided 3.
    emit status->indexChosen(3);  // voided
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(loads().back().rawQuery, "tenant_id=t1&direction=OUTGOING&status=VOIDED&page=1&page_size=10");
    emit status->indexChosen(0);  // all
    ASSERT_TRUE(settle(4));
    EXPECT_FALSE(loads().back().queryValue(QStringLiteral("status")).has_value());

    // A failure keeps the pagination of the earlier answer.
    backend.on("GET", kLedgerPath).reply(500, Json{{"success", false}, {"error", Json{{"message", "Ledger offline"}}}});
    page->findChild<design::NuvraIconButton*>(QStringLiteral("ledger_refresh"))->click();
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(page->frame()->content(), RegistryListContent::error);
    EXPECT_TRUE(page->frame()->errorLabel()->text().contains(QStringLiteral("Ledger offline")));
    EXPECT_TRUE(page->frame()->pagination()->isVisibleTo(window.get()));
}

// The header says which entries are listed: those of the facility the request names, or the whole organization's.
TEST_F(LedgerPageTest, TheHeaderSaysWhoseEntriesAreListed) {
    backend.on("GET", kLedgerPath).reply(200, pageJson(Json::array({entryJson("1", "ISSUED")}), 1));
    struct Row {
        QString facility;
        const char* scopeKey;
    };
    // A set facility must give the facility wording and an empty one the organization wording,
    // with the other wording absent in both cases.
    for (const Row& row :
         {Row{QStringLiteral("fac-1"), "lbl_ledger_scope_facility"}, Row{QString(), "lbl_ledger_scope_organization"}}) {
        SCOPED_TRACE(row.scopeKey);
        // Set before open(), since the first load takes its facility header from the resolver and
        // the page's scope text depends on the facility too.
        ApiDocumentRegistryRepository::setFacilityIdResolver([facility = row.facility] { return facility; });
        open();
        EXPECT_EQ(loads().back().header("x-facility-id"), row.facility.toUtf8());
        auto* description = page->findChild<QLabel*>(QStringLiteral("registry_list_description"));
        ASSERT_NE(description, nullptr);
        EXPECT_TRUE(description->text().contains(registryText(row.scopeKey))) << description->text().toStdString();
        EXPECT_FALSE(description->text().contains(
            registryText(row.facility.isEmpty() ? "lbl_ledger_scope_facility" : "lbl_ledger_scope_organization")));
        if (!row.facility.isEmpty())
            testing::saveScreenshot(window.get(), QStringLiteral("document_registry"),
                                    QStringLiteral("ledger_facility_scope_en"));
    }
    // The resolver is static and outlives the fixture, so it is put back for the tests that follow
    // in the same process.
    ApiDocumentRegistryRepository::resetFacilityIdResolverForTesting();
}

TEST_F(LedgerPageTest, TheInformationButtonOpensTheEntryWithoutFetchingIt) {
    Json voided = entryJson("3", "VOIDED");
    voided["void_reason"] = "Wrong recipient";
    backend.on("GET", kLedgerPath).reply(200, pageJson(Json::array({voided}), 1));
    open();
    // QPointer becomes null when the dialog is deleted, which the last wait of this test relies
    // on.
    QPointer<QDialog> dialog;
    // Connected before the click, because the page emits the signal while it handles the click.
    QObject::connect(page, &OfficialDocumentLedgerPage::detailDialogOpened, page,
                     [&](QWidget* opened) { dialog = qobject_cast<QDialog*>(opened); });
    ASSERT_TRUE(waitUntil([&] { return page->findChild<design::NuvraIconButton*>(QStringLiteral("ledger_details")); }));
    // Taken after the list has loaded and before the click, so an equal count afterwards shows
    // that the dialog used the entry the row already had.
    const int requests = backend.requestCount();
    page->findChild<design::NuvraIconButton*>(QStringLiteral("ledger_details"))->click();
    ASSERT_TRUE(waitUntil([&] { return dialog && dialog->isVisible(); }));
    EXPECT_EQ(backend.requestCount(), requests);
    QStringList values;
    for (QLabel* value : dialog->findChildren<QLabel*>(QStringLiteral("ledger_info_value"))) values << value->text();
    // The void reason is the last audit row, so it is also the last value in the dialog.
    EXPECT_EQ(values.back(), QStringLiteral("Wrong recipient"));
    auto* number = dialog->findChild<QLabel*>(QStringLiteral("ledger_detail_number"));
    EXPECT_EQ(number->text(), QStringLiteral("OUT/2024/3"));
    EXPECT_TRUE(number->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Plain text makes a number containing markup characters appear literally instead of being
    // rendered.
    EXPECT_EQ(number->textFormat(), Qt::PlainText);
    testing::saveScreenshot(dialog, QStringLiteral("document_registry"), QStringLiteral("ledger_detail_voided_en_ltr"));
    dialog->reject();
    // Closing must delete the dialog, not merely hide it.
    ASSERT_TRUE(waitUntil([&] { return !dialog; }));
}

}  // namespace
}  // namespace nuvra
