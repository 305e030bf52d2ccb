/*
 * Draws official numbers: issueOfficialNumber picks the narrowest active binding for the document,
 * follows it to a scheme and that scheme's published version, takes the next value of the scheme's
 * sequence, fills the pattern and appends a ledger entry. These steps share one transaction, so a
 * number and its entry belong together. The lookup helpers answer an empty optional when they find
 * nothing; a missing binding, scheme or version then becomes a 409, while a missing facility or
 * time zone has a fallback. One clock reading supplies the timestamp, the calendar day and the
 * sequence period.
 */
#include "sandbox/document_registry/official_numbers.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/document_registry/number_sequences.h"
#include "sandbox/document_registry/numbering_bindings.h"
#include "sandbox/document_registry/numbering_schemes.h"
#include "sandbox/document_registry/official_ledger.h"
#include "sandbox/document_registry/official_number_pattern.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace nuvra::sandbox::document_registry {

namespace {

// Rank of a binding that applies to the document; the larger the narrower.
int bindingRank(const Json& binding, const OfficialDocument& document) {
    // Facility gives 4, organization 3, tenant 2 and platform 1; 0 means the binding does not
    // apply, as for another facility or an unknown scope type.
    const QString scope = readString(binding, "scope_type");
    const QString id = readString(binding, "scope_id");
    if (scope == QLatin1String("FACILITY")) return id == document.facility ? 4 : 0;
    // An organization binding without an id counts for the document's own organization, the one
    // bindingFor limits its query to.
    if (scope == QLatin1String("ORGANIZATION")) return id.isEmpty() || id == document.organization ? 3 : 0;
    if (scope == QLatin1String("TENANT")) return 2;
    if (scope == QLatin1String("PLATFORM")) return 1;
    return 0;
}

std::optional<ResourceRow> bindingFor(SandboxServer& server, const OfficialDocument& document) {
    ListQuery query;
    query.collection = QLatin1String(bindingsCollection);
    query.scope.tenant = document.tenant;
    query.scope.organization = document.organization;
    query.conditions = {{QStringLiteral("$.is_active"), true},
                        {QStringLiteral("$.document_type_code"), document.documentTypeCode}};
    query.limit = 1000;
    std::optional<ResourceRow> best;
    int bestRank = 0;
    for (const ResourceRow& row : server.resources().list(query).rows) {
        const int rank = bindingRank(row.document, document);
        // Starting from 0 with a strict comparison skips bindings that do not apply and, on equal
        // ranks, keeps the one listed first.
        if (rank > bestRank) {
            best = row;
            bestRank = rank;
        }
    }
    return best;
}

// publishVersion retires the earlier version when it publishes another, so the first match is the
// one in force; a scheme with drafts alone gives nullopt.
std::optional<Json> publishedVersion(const ResourceRow& scheme) {
    for (const Json& version : readArray(scheme.document, "versions"))
        if (readString(version, "status") == QLatin1String("PUBLISHED")) return version;
    return std::nullopt;
}

// Looked up by organization with the tenant left open. No match is not an error here: the number
// is still issued, with an empty scope code and issuer name.
std::optional<ResourceRow> facilityOf(SandboxServer& server, const OfficialDocument& document) {
    return server.resources().find(QLatin1String(facilitiesCollection), document.facility,
                                   ResourceScope{std::nullopt, document.organization, std::nullopt, std::nullopt});
}

// An IANA zone named at the start of `text` ("Asia/Baghdad (UTC+3)").
std::optional<QTimeZone> zoneNamed(const QString& text) {
    const QString name = text.section(u' ', 0, 0).trimmed();
    if (name.isEmpty()) return std::nullopt;
    const QTimeZone zone(name.toLatin1());
    // An unknown name gives nullopt just as an empty one does, so officialZone moves on to its
    // next source.
    return zone.isValid() ? std::optional<QTimeZone>(zone) : std::nullopt;
}

// The zone whose calendar day official dates follow: the facility's, else its organization's settings'.
QTimeZone officialZone(SandboxServer& server, const OfficialDocument& document, const std::optional<ResourceRow>& facility) {
    if (facility)
        if (const auto zone = zoneNamed(readString(facility->document, "timezone"))) return *zone;
    const std::optional<ResourceRow> organization =
        server.resources().find(QLatin1String(organizationsCollection), document.organization, ResourceScope{});
    if (organization) {
        // The settings are kept as JSON text.
        const Json settings = parseJson(readString(organization->document, "settings_json").toUtf8()).value_or(Json());
        // Settings that do not parse or are not an object count as naming no zone, which leads to
        // UTC.
        if (const auto zone = zoneNamed(settings.is_object() ? readString(settings, "timezone") : QString())) return *zone;
    }
    return QTimeZone::utc();
}

// Also thrown when the binding names a scheme that cannot be found.
ApiError noBinding(const OfficialDocument& document) {
    return ApiError(409, QStringLiteral("NO_NUMBERING_BINDING"),
                    QStringLiteral("No numbering scheme is bound to the document type %1 here. Bind one in the enterprise "
                                   "administration's document registry (Numbering bindings), at this facility, its "
                                   "organization or the tenant.")
                        .arg(document.documentTypeCode));
}

ApiError notPublished(const ResourceRow& scheme) {
    return ApiError(409, QStringLiteral("NUMBERING_SCHEME_NOT_PUBLISHED"),
                    QStringLiteral("The numbering scheme %1 has no published version. Publish one in the enterprise "
                                   "administration's document registry (Numbering schemes).")
                        .arg(readString(scheme.document, "code")));
}

}  // namespace

// The period in the name changes when the scheme starts counting again.
QString schemeSequenceName(const QString& schemeId, const QString& resetPolicy, const QDate& date) {
    // The year is the default, for YEARLY and any other policy text. On 2026-07-01 a scheme s1
    // gives s1/2026, with MONTHLY s1/2026-07 and with NEVER s1/all.
    QString period = QString::number(date.year());
    if (resetPolicy == QLatin1String("MONTHLY")) period = date.toString(QStringLiteral("yyyy-MM"));
    if (resetPolicy == QLatin1String("NEVER")) period = QStringLiteral("all");
    return schemeId + QLatin1Char('/') + period;
}

OfficialNumber issueOfficialNumber(SandboxServer& server, const OfficialDocument& document) {
    OfficialNumber issued;
    server.database().transaction([&] {
        const std::optional<ResourceRow> binding = bindingFor(server, document);
        if (!binding) throw noBinding(document);
        const std::optional<ResourceRow> scheme =
            server.resources().find(QLatin1String(schemesCollection), readString(binding->document, "scheme"),
                                    ResourceScope{binding->tenant, binding->organization, std::nullopt, std::nullopt});
        if (!scheme) throw noBinding(document);
        // The refusals for a missing binding, scheme or version come before nextInSequence, so a
        // document that cannot be numbered draws no value.
        const std::optional<Json> version = publishedVersion(*scheme);
        if (!version) throw notPublished(*scheme);

        // Read once, so that timestamp and day describe the same moment: 22:30 UTC on 31 December
        // is stored as such, while in Baghdad (UTC+3) the day, and with it the period, is already
        // that of 1 January.
        const QDateTime now = server.database().now();
        issued.issuedAt = SandboxDatabase::timestamp(now);
        const std::optional<ResourceRow> facility = facilityOf(server, document);
        const QDate date = now.toTimeZone(officialZone(server, document, facility)).date();
        issued.officialDate = date.toString(Qt::ISODate);
        const QString resetPolicy = readString(scheme->document, "reset_policy", QStringLiteral("YEARLY"));
        // The name holds the scheme's id, not the binding's or the version's: facilities bound to
        // one scheme share its count, and publishing a new version does not restart it.
        const qint64 sequence = nextInSequence(server, schemeSequenceName(scheme->id, resetPolicy, date));
        // {SCOPE_CODE} is the issuing facility's code even when the binding is the organization's
        // or the tenant's.
        const QString facilityCode = facility ? readString(facility->document, "code") : QString();
        issued.number =
            filledPattern(readString(*version, "pattern"),
                          PatternValues{readString(*version, "prefix"), readString(*version, "suffix"), date,
                                        document.documentTypeCode, facilityCode, sequence, int(readInt(*version, "padding", 5))});

        ResourceRow entry;
        entry.collection = QLatin1String(ledgerCollection);
        entry.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        entry.tenant = document.tenant;
        entry.organization = document.organization;
        entry.facility = document.facility;
        // The scheme's code and name, the subject and the issuer's name are copied in, so the
        // entry keeps them as they were at issue. registry_year and registry_month follow the
        // official day, whereas issued_at is the UTC moment.
        entry.document =
            Json{{"official_number", toStdString(issued.number)},
                 {"official_date", toStdString(issued.issuedAt)},
                 {"direction", "OUTGOING"},
                 {"document_type_code", toStdString(document.documentTypeCode)},
                 {"status", "ISSUED"},
                 {"sequence_value", sequence},
                 {"registry_year", date.year()},
                 {"registry_month", date.month()},
                 {"scheme", Json{{"id", toStdString(scheme->id)},
                                 {"code", scheme->document.value("code", "")},
                                 {"name", scheme->document.value("name", "")}}},
                 {"scheme_version_number", readInt(*version, "version_number", 1)},
                 {"binding", toStdString(binding->id)},
                 {"document", Json{{"id", toStdString(document.documentId)}, {"document_code", toStdString(issued.number)}}},
                 {"issuer_scope_type", "FACILITY"},
                 {"issuer_scope_uuid", toStdString(document.facility)},
                 {"issuer_display_name", facility ? facility->document.value("name", "") : ""},
                 {"subject_snapshot", Json{{"title", toStdString(document.subject)}}},
                 {"issuance_key", toStdString(document.issuanceKey)},
                 {"sha256_hash", toStdString(document.contentHash)},
                 {"issued_at", toStdString(issued.issuedAt)},
                 {"issued_by", toStdString(document.issuedBy)}};
        server.resources().insert(entry);
    });
    return issued;
}

}  // namespace nuvra::sandbox::document_registry
