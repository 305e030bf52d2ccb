/*
 * Fills the resource store with demonstration data: numbering schemes, bindings to them and a
 * ledger of numbers. seedDocumentRegistryDemo looks up one fixed row of each family and runs that
 * family's seeder only when the row is missing. Schemes come first, because createBinding refuses
 * a scheme it cannot find. Schemes and bindings go through createScheme, publishVersion and
 * createBinding and so pass their checks, while ledger entries are inserted directly and the
 * outgoing counter is then set to follow them. Some rows are altered afterwards into older or
 * incomplete forms.
 */
#include "sandbox/document_registry/document_registry_seed.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/document_registry/number_sequences.h"
#include "sandbox/document_registry/numbering_bindings.h"
#include "sandbox/document_registry/numbering_schemes.h"
#include "sandbox/document_registry/official_ledger.h"
#include "sandbox/document_registry/official_numbers.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QCryptographicHash>

namespace nuvra::sandbox::document_registry {

namespace {

// The ids are fixed because the presence check, the bindings and the ledger refer to them. If this
// one changed, a store seeded earlier would look unseeded and createScheme would refuse the
// repeated code with 409.
const QString kOutgoingId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000d001");
const QString kIncomingId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000d002");
const QString kMemoId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000d003");

// Version ids are random, so publishVersion can only be given one read back from the row. With
// version 1 published and version 2 a draft, this returns the id of version 2; without a draft it
// returns an empty id.
QString firstDraftId(const ResourceRow& row) {
    for (const Json& version : readArray(row.document, "versions")) {
        if (readString(version, "status") == QLatin1String("DRAFT")) return readString(version, "id");
    }
    return {};
}

// A unit of the demo organization, when the structure is seeded already.
QString someUnitId(SandboxServer& server) {
    // When no unit exists the empty id goes on to createBinding, which checks only ids that are
    // not empty, so the unit binding is stored without a scope id and the seed continues.
    const auto units = security::organizationRows(server, security::unitsCollection, demo::organizationId, 1);
    return units.empty() ? QString() : units.front().id;
}

// Active rows must differ from one another in type, scope or scope id, or createBinding throws 409
// and the remaining rows are not made. The inactive row skips that comparison.
void seedBindings(SandboxServer& server, const SchemeOwner& owner) {
    struct Row {
        const char* type;
        const char* scope;
        QString scopeId;
        QString scheme;
        bool active;
        // True copies the scheme's code and name onto the binding row; false stores only the
        // scheme id, and bindingRecord looks up the rest.
        bool flat;
    };
    const QString unit = someUnitId(server);
    const std::vector<Row> rows{
        {"OFFICIAL_LETTER", "PLATFORM", {}, kOutgoingId, true, false},
        {"OFFICIAL_LETTER", "TENANT", {}, kOutgoingId, true, true},
        {"OFFICIAL_LETTER", "ORGANIZATION", demo::organizationId, kOutgoingId, true, false},
        {"OFFICIAL_LETTER", "FACILITY", demo::laboratoryFacilityId, kOutgoingId, true, false},
        {"OFFICIAL_LETTER", "FACILITY", demo::educationFacilityId, kOutgoingId, false, false},
        {"INCOMING_MAIL", "TENANT", {}, kIncomingId, true, false},
        {"INCOMING_MAIL", "FACILITY", demo::laboratoryFacilityId, kIncomingId, true, true},
        {"INTERNAL_MEMO", "ORGANIZATION", demo::organizationId, kMemoId, true, true},
        {"INTERNAL_MEMO", "UNIT", unit, kMemoId, true, false},
        {"CERTIFICATE", "FACILITY", demo::educationFacilityId, kOutgoingId, true, false},
        {"CERTIFICATE", "PLATFORM", {}, kOutgoingId, true, false},
        {laboratoryReportDocumentType, "ORGANIZATION", demo::organizationId, kOutgoingId, true, false},
    };
    // The ids end in e001 to e012 in table order. seedDocumentRegistryDemo looks for e001, and a
    // row put in the middle would shift the ids after it.
    int index = 1;
    for (const Row& row : rows) {
        const QString id = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e%1").arg(index++, 3, 10, QLatin1Char('0'));
        const ResourceRow created = createBinding(
            server, owner, {QString::fromLatin1(row.type), QString::fromLatin1(row.scope), row.scopeId, row.scheme, row.active},
            row.flat, id);
        // An older row whose scheme name was never filled in.
        if (row.scheme == kMemoId && row.flat) {
            // bindingRecord chooses the flat form by the presence of scheme_code, so this row is
            // shown with an empty scheme name, not with the scheme's own.
            Json document = created.document;
            document["scheme_name"] = "";
            server.resources().update(created, document);
        }
    }
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The entries are computed from i alone. The status, subject and recipient lists have five items
// each and so move in step: entries 5, 10, 15, 20 and 25 are all SUPERSEDED and have an empty
// recipient name.
void seedLedger(SandboxServer& server) {
    const QStringList statuses{QStringLiteral("ISSUED"), QStringLiteral("RESERVED"), QStringLiteral("VOIDED"),
                               QStringLiteral("REVOKED"), QStringLiteral("SUPERSEDED")};
    const QStringList subjects{QStringLiteral("Concrete cube test results"), QStringLiteral("Invitation to the site visit"),
                               QStringLiteral("Soil compaction report"), QStringLiteral("Semester results notice"),
                               QStringLiteral("Calibration certificate")};
    const QStringList recipients{QStringLiteral("Ministry of Construction"), QStringLiteral("Al-Noor Contracting"),
                                 QStringLiteral("City Municipality"), QStringLiteral("Students' Affairs"), QString()};
    for (int i = 1; i <= 25; ++i) {
        const bool laboratory = i % 3 != 0;
        const QString facility = laboratory ? demo::laboratoryFacilityId : demo::educationFacilityId;
        const QString status = statuses[(i - 1) % statuses.size()];
        const int month = 1 + (i - 1) % 12;
        // i * 7 modulo 28 is 0, 7, 14 or 21, so the day is 1, 8, 15 or 22 and exists in every
        // month. Entry 3 is dated 2026-03-22.
        const int day = 1 + (i * 7) % 28;
        const QString number = QStringLiteral("OUT/2026/%1").arg(i, 5, 10, QLatin1Char('0'));
        Json entry{{"official_number", number.toStdString()},
                   {"official_date", QStringLiteral("2026-%1-%2T09:30:00Z").arg(twoDigits(month), twoDigits(day)).toStdString()},
                   {"direction", "OUTGOING"},
                   {"document_type_code", i % 4 == 0 ? "CERTIFICATE" : "OFFICIAL_LETTER"},
                   {"status", status.toStdString()},
                   {"sequence_value", i},
                   {"registry_year", 2026},
                   {"registry_month", month},
                   {"scheme", Json{{"id", kOutgoingId.toStdString()}, {"code", "SCH-OUT-LTR"}, {"name", "Outgoing letters"}}},
                   {"scheme_version_number", 1},
                   {"document", Json{{"id", QStringLiteral("doc-%1").arg(i).toStdString()},
                                     {"document_code", QStringLiteral("DOC-%1").arg(i).toStdString()}}},
                   {"issuer_scope_type", "FACILITY"},
                   {"issuer_scope_uuid", facility.toStdString()},
                   {"issuer_display_name", laboratory ? "Central Laboratory" : "College of Engineering"},
                   {"subject_snapshot", Json{{"title", subjects[(i - 1) % subjects.size()].toStdString()}}},
                   {"recipient_snapshot", Json{{"name", recipients[(i - 1) % recipients.size()].toStdString()}}},
                   {"issuance_key", QStringLiteral("ISS-2026-%1").arg(i, 4, 10, QLatin1Char('0')).toStdString()},
                   {"sha256_hash", QCryptographicHash::hash(number.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString()},
                   {"issued_at", QStringLiteral("2026-%1-%2T09:30:00Z").arg(twoDigits(month), twoDigits(day)).toStdString()},
                   {"issued_by", "admin@demo.nuvra.local"}};
        if (status == QLatin1String("VOIDED")) {
            entry["voided_at"] = "2026-11-02T10:00:00Z";
            // Of the voided entries 3, 8, 13, 18 and 23, only entry 8 states a reason; the others
            // hold an empty text.
            entry["void_reason"] = i == 8 ? "Issued to the wrong recipient" : "";
        }
        // Entries 7 and 11 lack a field altogether, while 13 and 17 keep theirs with an empty
        // text, so readers of the ledger meet both forms.
        if (i == 7) entry.erase("registry_year");
        if (i == 11) entry.erase("official_date");
        if (i == 13) entry["issuer_display_name"] = "";
        if (i == 17) entry["subject_snapshot"] = Json{{"title", ""}};
        insertDemoRow(server.resources(), ledgerCollection,
                      QStringLiteral("6f1c2a10-0000-4000-8000-00000000f%1").arg(i, 3, 10, QLatin1Char('0')), entry, facility);
    }
    // The next value of this counter is 26. The 25 must match the end of the loop, since a lower
    // value would repeat numbers the ledger already holds.
    startSequenceAfter(server, schemeSequenceName(kOutgoingId, QStringLiteral("YEARLY"), QDate(2026, 1, 1)), 25);
}

void seedSchemes(SandboxServer& server, const SchemeOwner& owner) {
    ResourceRow outgoing = createScheme(server, owner,
                                        {QStringLiteral("SCH-OUT-LTR"),
                                         QStringLiteral("Outgoing letters"),
                                         QStringLiteral("Official outgoing correspondence"),
                                         QStringLiteral("YEARLY"),
                                         QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}"),
                                         QStringLiteral("OUT"),
                                         {},
                                         5},
                                        kOutgoingId);
    publishVersion(server, owner, firstDraftId(outgoing));
    // publishVersion saves its own copy of the row, so `outgoing` still shows version 1 as a
    // draft. addDraftVersion writes back the whole document it is given, and the old copy would
    // undo the publishing.
    outgoing = *server.resources().find(QLatin1String(schemesCollection), kOutgoingId, {});
    addDraftVersion(server, outgoing, QStringLiteral("{PREFIX}-{DOC_TYPE}/{YEAR}/{SEQ:6}"), QStringLiteral("OUT"));

    ResourceRow incoming = createScheme(server, owner,
                                        {QStringLiteral("SCH-IN-LTR"),
                                         QStringLiteral("Incoming mail"),
                                         {},
                                         QStringLiteral("MONTHLY"),
                                         QStringLiteral("IN/{YEAR}{MONTH}/{SEQ:4}"),
                                         QStringLiteral("IN"),
                                         {},
                                         4},
                                        kIncomingId);
    publishVersion(server, owner, firstDraftId(incoming));
    incoming = *server.resources().find(QLatin1String(schemesCollection), kIncomingId, {});
    // The returned row already holds the new draft, so it needs no second read. Publishing version
    // 2 then retires version 1.
    incoming = addDraftVersion(server, incoming, QStringLiteral("IN-{SCOPE_CODE}/{YEAR}/{SEQ:4}"), QStringLiteral("IN"));
    publishVersion(server, owner, firstDraftId(incoming));
    // Rows written before versions named their scheme "scheme" carry "scheme_id".
    incoming = *server.resources().find(QLatin1String(schemesCollection), kIncomingId, {});
    // This comes after the last addDraftVersion call, because newVersion writes `scheme` and a
    // version added later would not have the renamed key.
    Json document = incoming.document;
    for (Json& version : document["versions"]) {
        version["scheme_id"] = version["scheme"];
        version.erase("scheme");
    }
    server.resources().update(incoming, document);

    ResourceRow memo = createScheme(server, owner,
                                    {QStringLiteral("SCH-MEMO"),
                                     QStringLiteral("Internal memos (old)"),
                                     {},
                                     QStringLiteral("NEVER"),
                                     QStringLiteral("MEMO-{SEQ}"),
                                     QStringLiteral("MEMO"),
                                     {},
                                     5},
                                    kMemoId);
    publishVersion(server, owner, firstDraftId(memo));
    memo = *server.resources().find(QLatin1String(schemesCollection), kMemoId, {});
    document = memo.document;
    // createScheme always stores ACTIVE, so the status is changed afterwards. createBinding asks
    // only whether the scheme exists, so the memo bindings can still be made.
    document["status"] = "DEPRECATED";
    server.resources().update(memo, document);
}

}  // namespace

void seedDocumentRegistryDemo(SandboxServer& server) {
    const SchemeOwner owner{demo::tenantId, demo::organizationId};
    // Each family is seeded once, so older stores gain what came later.
    if (!server.resources().find(QLatin1String(schemesCollection), kOutgoingId, {})) seedSchemes(server, owner);
    // One row stands for its whole family: a row added to the table in seedBindings reaches only
    // stores that have no e001 yet.
    if (!server.resources().find(QLatin1String(bindingsCollection), QStringLiteral("6f1c2a10-0000-4000-8000-00000000e001"), {})) {
        seedBindings(server, owner);
    }
    if (!server.resources().find(QLatin1String(ledgerCollection), QStringLiteral("6f1c2a10-0000-4000-8000-00000000f001"), {})) {
        seedLedger(server);
    }
}

}  // namespace nuvra::sandbox::document_registry
