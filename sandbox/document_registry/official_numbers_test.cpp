/*
 * Calls issueOfficialNumber directly on a server holding the demo data and checks the number, the
 * ledger entry or the error. The fixture pins the database clock, and tests move it across a
 * month, a year or midnight. A test prepares its numbering with scheme and bind, in that order
 * because a binding names the scheme's id, and then draws with issue. Some expected values rest on
 * the demo bindings and ledger instead.
 */
#include "sandbox/document_registry/official_numbers.h"

#include "sandbox/api_error.h"
#include "sandbox/document_registry/document_registry_endpoints.h"
#include "sandbox/document_registry/numbering_bindings.h"
#include "sandbox/document_registry/numbering_schemes.h"
#include "sandbox/document_registry/official_ledger.h"
#include "sandbox/security/security_test_support.h"

#include <QTimeZone>

namespace nuvra::sandbox::document_registry {
namespace {

const SchemeOwner kOwner{demo::tenantId, demo::organizationId};

class OfficialNumbers : public security::testsupport::SecurityStandIn {
protected:
    OfficialNumbers() {
        registerDocumentRegistryEndpoints(server);
        on(QDate(2026, 6, 15));
    }

    // Each day is pinned to 10:00 UTC, which is 13:00 in Baghdad, so the UTC and the local date
    // agree. The lambda keeps its own copy of the date.
    void on(const QDate& date) {
        server.database().setClock([date] { return QDateTime(date, QTime(10, 0), QTimeZone::utc()); });
    }

    // The fields that do not affect the number get fixed text, some of which the ledger checks
    // look for.
    QString issue(const QString& type, const QString& facility = demo::laboratoryFacilityId) {
        return issueOfficialNumber(server,
                                   OfficialDocument{type, demo::tenantId, demo::organizationId, facility, QStringLiteral("doc"),
                                                    QStringLiteral("Subject"), QStringLiteral("admin@demo.nuvra.local"),
                                                    QStringLiteral("key"), QStringLiteral("hash")})
            .number;
    }

    // A new scheme of the demo organization, published unless told otherwise.
    QString scheme(const char* code, const char* pattern, const char* reset, bool published = true) {
        // Prefix P, no suffix and padding 2, so {SEQ} begins at 01.
        const ResourceRow row = createScheme(server, kOwner,
                                             {QString::fromLatin1(code),
                                              QStringLiteral("Scheme"),
                                              {},
                                              QString::fromLatin1(reset),
                                              QString::fromLatin1(pattern),
                                              QStringLiteral("P"),
                                              {},
                                              2});
        // createScheme leaves version 1 a draft; without this step a bound scheme answers
        // NUMBERING_SCHEME_NOT_PUBLISHED.
        if (published) publishVersion(server, kOwner, readString(readArray(row.document, "versions").front(), "id"));
        return row.id;
    }

    void bind(const char* type, const char* scope, const QString& scopeId, const QString& schemeId, bool active = true) {
        createBinding(server, kOwner, {QString::fromLatin1(type), QString::fromLatin1(scope), scopeId, schemeId, active});
    }

    // An empty filter counts the organization's whole ledger, demo entries included, so tests
    // compare it with an earlier count.
    qint64 ledgerCount() { return server.resources().list(ledgerQuery(demo::tenantId, demo::organizationId, {})).total; }

    // Gives the code and message of the ApiError thrown, or an empty text if nothing was; other
    // exceptions pass through.
    static QString codeOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const ApiError& error) {
            return error.code() + QLatin1Char(' ') + error.message();
        }
        return {};
    }
};

TEST_F(OfficialNumbers, TheMostSpecificActiveBindingNumbersAndTheLedgerGetsEachNumber) {
    const qint64 before = ledgerCount();
    EXPECT_EQ(issue(QStringLiteral("LAB_TEST_REPORT")), QStringLiteral("OUT/2026/00026"))
        << "the organization's binding, after the demo ledger's 25 letters";
    // The new binding ranks 4 against the organization's 3. Its number is P, then LAB-01 as the
    // facility's code, then 01 from a sequence of its own.
    bind("LAB_TEST_REPORT", "FACILITY", demo::laboratoryFacilityId, scheme("SCH-F", "{PREFIX}-{SCOPE_CODE}-{SEQ}", "NEVER"));
    // Were it active, this one would win at the education facility. As it is not, the
    // organization's scheme goes on from 26 to 27 there, since its sequence is shared between
    // facilities.
    bind("LAB_TEST_REPORT", "FACILITY", demo::educationFacilityId, scheme("SCH-OFF", "OFF-{SEQ}", "NEVER"), false);
    EXPECT_EQ(issue(QStringLiteral("LAB_TEST_REPORT")), QStringLiteral("P-LAB-01-01")) << "the facility's binding";
    EXPECT_EQ(issue(QStringLiteral("LAB_TEST_REPORT"), demo::educationFacilityId), QStringLiteral("OUT/2026/00027"))
        << "an inactive binding numbers nothing";
    EXPECT_EQ(issue(QStringLiteral("INCOMING_MAIL"), demo::educationFacilityId), QStringLiteral("IN-EDU-01/2026/0001"))
        << "the tenant's binding, in the scheme's published version";
    // Four numbers were drawn above, with one entry each.
    EXPECT_EQ(ledgerCount(), before + 4);

    const auto found =
        server.resources().list(ledgerQuery(demo::tenantId, demo::organizationId, {QStringLiteral("IN-EDU-01/2026/0001")})).rows;
    ASSERT_EQ(found.size(), 1u);
    const Json entry = found.front().document;
    EXPECT_EQ(entry["official_number"], "IN-EDU-01/2026/0001");
    EXPECT_EQ(entry["document_type_code"], "INCOMING_MAIL");
    EXPECT_EQ(entry["scheme"]["code"], "SCH-IN-LTR");
    EXPECT_EQ(entry["scheme_version_number"], 2);
    EXPECT_EQ(entry["sequence_value"], 1);
    EXPECT_EQ(entry["issuer_scope_uuid"], toStdString(demo::educationFacilityId));
    EXPECT_EQ(entry["issued_by"], "admin@demo.nuvra.local");
    EXPECT_EQ(entry["document"]["id"], "doc");
    // The moment pinned by the fixture's clock, in UTC.
    EXPECT_EQ(entry["issued_at"], "2026-06-15T10:00:00.000Z");
}

TEST_F(OfficialNumbers, SequencesStartAgainAsTheResetPolicySays) {
    // TENANT bindings need no scope id. Each type gets a scheme of its own, so the three sequences
    // do not mix.
    bind("YEARLY_DOC", "TENANT", {}, scheme("SCH-Y", "{YEAR}-{SEQ}", "YEARLY"));
    bind("MONTHLY_DOC", "TENANT", {}, scheme("SCH-M", "{YEAR}{MONTH}-{SEQ}", "MONTHLY"));
    bind("NEVER_DOC", "TENANT", {}, scheme("SCH-N", "{SEQ}", "NEVER"));
    // Draws 01 for each type in June, so that later numbers show which sequences went on.
    for (const char* type : {"YEARLY_DOC", "MONTHLY_DOC", "NEVER_DOC"}) issue(QString::fromLatin1(type));
    // In July just the monthly sequence gets a new name, so it starts at 01 again while the others
    // reach 02.
    on(QDate(2026, 7, 1));
    EXPECT_EQ(issue(QStringLiteral("YEARLY_DOC")), QStringLiteral("2026-02"));
    EXPECT_EQ(issue(QStringLiteral("MONTHLY_DOC")), QStringLiteral("202607-01"));
    EXPECT_EQ(issue(QStringLiteral("NEVER_DOC")), QStringLiteral("02"));
    // The new year renames the yearly sequence, which starts at 01 again; NEVER keeps one name and
    // reaches 03.
    on(QDate(2027, 1, 2));
    EXPECT_EQ(issue(QStringLiteral("YEARLY_DOC")), QStringLiteral("2027-01"));
    EXPECT_EQ(issue(QStringLiteral("NEVER_DOC")), QStringLiteral("03"));
}

// At 22:30 UTC on New Year's Eve it is already the first of January in Baghdad, the demo organization's
// zone: the number carries that day and starts the new year's sequence.
TEST_F(OfficialNumbers, NumbersFollowTheCalendarDayOfTheOrganizationsZone) {
    bind("DAY_DOC", "TENANT", {}, scheme("SCH-TZ", "TZ/{YEAR}-{MONTH}-{DAY}/{SEQ}", "YEARLY"));
    // 20:00 UTC is 23:00 in Baghdad, still 31 December, so this draws 01 of the 2026 sequence.
    server.database().setClock([] { return QDateTime(QDate(2026, 12, 31), QTime(20, 0), QTimeZone::utc()); });
    EXPECT_EQ(issue(QStringLiteral("DAY_DOC")), QStringLiteral("TZ/2026-12-31/01"));
    // 22:30 UTC is 01:30 on 1 January there. The number comes from the 2027 sequence and is 01;
    // counting by the UTC day would give 02.
    server.database().setClock([] { return QDateTime(QDate(2026, 12, 31), QTime(22, 30), QTimeZone::utc()); });
    const OfficialNumber late = issueOfficialNumber(
        server, OfficialDocument{QStringLiteral("DAY_DOC"), demo::tenantId, demo::organizationId, demo::laboratoryFacilityId,
                                 QStringLiteral("doc"), QStringLiteral("Subject"), QStringLiteral("admin@demo.nuvra.local"),
                                 QStringLiteral("key"), QStringLiteral("hash")});
    EXPECT_EQ(late.number, QStringLiteral("TZ/2027-01-01/01"));
    // officialDate is the local day and issuedAt the UTC moment, so here they name different
    // years.
    EXPECT_EQ(late.officialDate, QStringLiteral("2027-01-01"));
    EXPECT_TRUE(late.issuedAt.startsWith(QStringLiteral("2026-12-31T22:30"))) << late.issuedAt.toStdString();
}

TEST_F(OfficialNumbers, WithoutABindingOrAPublishedVersionNothingIsNumbered) {
    // Bound but left a draft, so the search gets past the binding and stops at the version, which
    // gives a different code than an unbound type.
    bind("DRAFT_DOC", "TENANT", {}, scheme("SCH-D", "D-{SEQ}", "NEVER", false));
    const qint64 before = ledgerCount();
    const QString unbound = codeOf([&] { issue(QStringLiteral("PERMIT")); });
    EXPECT_TRUE(unbound.startsWith(QStringLiteral("NO_NUMBERING_BINDING"))) << unbound.toStdString();
    EXPECT_TRUE(unbound.contains(QStringLiteral("PERMIT"))) << "names the type to bind";
    EXPECT_TRUE(unbound.contains(QStringLiteral("Numbering bindings"))) << "and where";
    const QString draft = codeOf([&] { issue(QStringLiteral("DRAFT_DOC")); });
    EXPECT_TRUE(draft.startsWith(QStringLiteral("NUMBERING_SCHEME_NOT_PUBLISHED"))) << draft.toStdString();
    EXPECT_TRUE(draft.contains(QStringLiteral("SCH-D")));
    // Neither refusal may leave a ledger entry behind.
    EXPECT_EQ(ledgerCount(), before);
}

}  // namespace
}  // namespace nuvra::sandbox::document_registry
