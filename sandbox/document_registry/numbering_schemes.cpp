/*
 * Keeps numbering schemes, each a single row whose document holds its versions in an array.
 * readSchemeDraft checks a request body, createScheme stores the scheme with version 1 as a draft,
 * addDraftVersion appends another draft, and publishVersion puts one draft in force and retires
 * the version published before it. Changes are made on a copy of the document that is then saved
 * whole, so a caller must pass a freshly read row after any other change. schemeRecord builds the
 * client's view.
 */
#include "sandbox/document_registry/numbering_schemes.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"

#include <QRegularExpression>
#include <QUuid>

namespace nuvra::sandbox::document_registry {

// Builds the 400 answer but does not throw it; the callers here and in the bindings code do.
ApiError invalidField(const QString& field, const QString& message) {
    return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message, Json{{"field", field.toStdString()}});
}

namespace {

QString text(const Json& body, std::string_view key, bool required) {
    // A string_view need not end in a zero byte, so its length is passed along.
    const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    const Json* member = findMember(body, key);
    if (member && !member->is_string()) throw invalidField(name, name + QStringLiteral(" must be a text."));
    // Trimming comes before the required check, so a text of blanks counts as missing.
    const QString value = member ? toQString(member->get<std::string>()).trimmed() : QString();
    if (required && value.isEmpty()) throw invalidField(name, name + QStringLiteral(" is required."));
    return value;
}

void checkPattern(const QString& pattern) {
    // Accepts {SEQ} and {SEQ:5} anywhere in the pattern, but not {SEQ:} or {seq}. Other tokens are
    // not checked.
    static const QRegularExpression sequence(QStringLiteral("\\{SEQ(:\\d+)?\\}"));
    if (pattern.isEmpty()) throw invalidField(QStringLiteral("initial_pattern"), QStringLiteral("initial_pattern is required."));
    if (!sequence.match(pattern).hasMatch()) {
        throw invalidField(QStringLiteral("initial_pattern"), QStringLiteral("The pattern needs a {SEQ} or {SEQ:n} token."));
    }
}

std::vector<ResourceRow> ownSchemes(SandboxServer& server, const SchemeOwner& owner) {
    ListQuery query;
    query.collection = QLatin1String(schemesCollection);
    query.scope.tenant = owner.tenant;
    query.scope.organization = owner.organization;
    query.limit = 1000;
    return server.resources().list(query).rows;
}

// A version starts as a DRAFT with a null published_at; publishVersion changes both.
Json newVersion(const QString& schemeId, qint64 number, const QString& pattern, const QString& prefix, const QString& suffix,
                qint64 padding, const QString& now) {
    return Json{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                {"scheme", schemeId.toStdString()},
                {"version_number", number},
                {"pattern", pattern.toStdString()},
                {"prefix", prefix.toStdString()},
                {"suffix", suffix.toStdString()},
                {"padding", padding},
                {"status", "DRAFT"},
                {"published_at", nullptr},
                {"created_at", now.toStdString()}};
}

}  // namespace

SchemeDraft readSchemeDraft(const Json& body) {
    SchemeDraft draft;
    draft.code = text(body, "code", true);
    draft.name = text(body, "name", true);
    draft.description = text(body, "description", false);
    draft.resetPolicy = text(body, "reset_policy", false);
    if (draft.resetPolicy.isEmpty()) draft.resetPolicy = QStringLiteral("YEARLY");
    if (!QStringList{QStringLiteral("YEARLY"), QStringLiteral("MONTHLY"), QStringLiteral("NEVER")}.contains(draft.resetPolicy)) {
        throw invalidField(QStringLiteral("reset_policy"), QStringLiteral("reset_policy must be YEARLY, MONTHLY or NEVER."));
    }
    // Read as optional because checkPattern reports an empty pattern itself.
    draft.pattern = text(body, "initial_pattern", false);
    checkPattern(draft.pattern);
    draft.prefix = text(body, "prefix", false);
    draft.suffix = text(body, "suffix", false);
    if (const Json* padding = findMember(body, "padding")) {
        // The type is tested first, since reading a text as a number would throw a JSON error and
        // not the 400 below. 0, 13 and 5.0 are all refused; without the member the draft keeps its
        // default.
        if (!padding->is_number_integer() || padding->get<qint64>() < 1 || padding->get<qint64>() > 12) {
            throw invalidField(QStringLiteral("padding"), QStringLiteral("padding must be a whole number from 1 to 12."));
        }
        draft.padding = padding->get<qint64>();
    }
    return draft;
}

// Expects a draft whose fields are already checked, as readSchemeDraft leaves it; only the code is
// tested here.
ResourceRow createScheme(SandboxServer& server, const SchemeOwner& owner, const SchemeDraft& draft, const QString& fixedId) {
    for (const ResourceRow& row : ownSchemes(server, owner)) {
        // Case is ignored, so "sch-out-ltr" clashes with "SCH-OUT-LTR", but only among the schemes
        // of the same owner.
        if (readString(row.document, "code").compare(draft.code, Qt::CaseInsensitive) == 0) {
            throw ApiError(409, QStringLiteral("SCHEME_CODE_TAKEN"), QStringLiteral("The code is already used."));
        }
    }
    // The id is settled before the document is built, because version 1 carries it too.
    const QString id = fixedId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : fixedId;
    const QString now = server.resources().timestampNow();
    ResourceRow row;
    row.collection = QLatin1String(schemesCollection);
    row.id = id;
    row.tenant = owner.tenant;
    row.organization = owner.organization;
    row.document =
        Json{{"code", draft.code.toStdString()},
             {"name", draft.name.toStdString()},
             {"description", draft.description.toStdString()},
             {"reset_policy", draft.resetPolicy.toStdString()},
             {"status", "ACTIVE"},
             {"versions", Json::array({newVersion(id, 1, draft.pattern, draft.prefix, draft.suffix, draft.padding, now)})}};
    return server.resources().insert(row);
}

ResourceRow addDraftVersion(SandboxServer& server, const ResourceRow& scheme, const QString& pattern, const QString& prefix) {
    checkPattern(pattern);
    Json document = scheme.document;
    Json& versions = document["versions"];
    // The scheme must already have a version, since back() on an empty array is undefined. The new
    // draft takes its suffix and padding from this last one, with 5 when no padding is stored.
    const Json& last = versions.back();
    // Numbers follow the array's length, so a scheme with two versions gets number 3; removing a
    // version from the array would make a number repeat. `last` must not be used after push_back,
    // which may move the elements.
    versions.push_back(newVersion(scheme.id, qint64(versions.size()) + 1, pattern, prefix, readString(last, "suffix"),
                                  readInt(last, "padding", 5), server.resources().timestampNow()));
    return server.resources().update(scheme, document);
}

Json publishVersion(SandboxServer& server, const SchemeOwner& owner, const QString& versionId) {
    // The caller gives only a version id, so all of the owner's schemes are searched for it.
    for (const ResourceRow& row : ownSchemes(server, owner)) {
        Json document = row.document;
        Json& versions = document["versions"];
        for (Json& version : versions) {
            if (readString(version, "id") != versionId) continue;
            if (readString(version, "status") != QLatin1String("DRAFT")) {
                throw ApiError(409, QStringLiteral("VERSION_NOT_DRAFT"),
                               QStringLiteral("Only a draft version can be published."));
            }
            // The old version is retired before the new one is marked; in the other order this
            // loop would retire the version just published.
            for (Json& other : versions) {
                if (readString(other, "status") == QLatin1String("PUBLISHED")) other["status"] = "RETIRED";
            }
            version["status"] = "PUBLISHED";
            version["published_at"] = server.resources().timestampNow().toStdString();
            const Json published = version;
            server.resources().update(row, document);
            return published;
        }
    }
    // An unknown id and a version of another owner end in the same 404.
    throw ApiError::notFound();
}

Json schemeRecord(const ResourceRow& row) {
    Json versions = readArray(row.document, "versions");
    // The first version's number stands in until one is published. A new scheme with only a draft
    // reports 1; with version 1 retired and version 2 published it reports 2.
    qint64 active = versions.empty() ? 1 : readInt(versions.front(), "version_number", 1);
    for (Json& version : versions) {
        if (readString(version, "status") == QLatin1String("PUBLISHED")) {
            active = readInt(version, "version_number", 1);
            break;
        }
    }
    return Json{{"id", row.id.toStdString()},
                {"tenant_id", row.tenant.toStdString()},
                {"code", row.document.value("code", "")},
                {"name", row.document.value("name", "")},
                {"description", row.document.value("description", "")},
                {"reset_policy", row.document.value("reset_policy", "YEARLY")},
                {"status", row.document.value("status", "ACTIVE")},
                {"versions", versions},
                {"active_version_number", active},
                {"versions_count", qint64(versions.size())},
                {"created_at", row.createdAt.toStdString()},
                {"updated_at", row.updatedAt.toStdString()}};
}

}  // namespace nuvra::sandbox::document_registry
