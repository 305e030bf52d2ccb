/*
 * Serves the administration of notification templates and their versions. A template holds code,
 * category and default language; the text lives in versions, each for one channel and language and
 * linked to its template through the row's parent. A version moves from DRAFT to PUBLISHED to
 * RETIRED, can be edited only as a draft, and publishing retires its published predecessor.
 * Handlers change a copy of the stored document, check it, then write it, and answer with the row
 * as stored.
 */
#include "sandbox/notifications/administration_support.h"
#include "sandbox/notifications/notification_administration.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include "sandbox/caller_rows.h"
#include "sandbox/server_call.h"
namespace nuvra::sandbox::notifications {
namespace {

constexpr char kTemplates[] = "/api/v1/notifications/templates/";
constexpr char kVersions[] = "/api/v1/notifications/versions/";

// Returns the error instead of throwing it, so callers write `throw invalid(...)`. The field name
// travels in the details for a client to mark the input.
ApiError invalid(const char* field, const QString& message) {
    return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message, Json{{"field", field}});
}

// The two uuids come from the row, not the document, and are written after the copy so that they
// win over document members of the same name.
Json versionJson(const ResourceRow& row) {
    Json out = row.document;
    out["uuid"] = toStdString(row.id);
    out["notification_template_uuid"] = toStdString(row.parent);
    return out;
}

// Relies on row.parent, which createVersion sets; a version saved without it would not be found
// under its template.
std::vector<ResourceRow> versionsOf(SandboxServer& server, const Caller& caller, const QString& templateUuid) {
    return listManaged(server, versionsCollection, caller, QStringLiteral("sequence"), templateUuid);
}

// Runs one further listing for the versions, so answering with n templates takes n extra listings.
Json templateJson(SandboxServer& server, const Caller& caller, const ResourceRow& row) {
    Json out = row.document;
    out["uuid"] = toStdString(row.id);
    Json versions = Json::array();
    for (const ResourceRow& version : versionsOf(server, caller, row.id)) versions.push_back(versionJson(version));
    out["versions"] = versions;
    return out;
}

// The comparison is exact, so codes that differ only in case count as different. An update passes
// the row's own id, so saving a template with its code unchanged is no conflict.
void requireUniqueCode(SandboxServer& server, const Caller& caller, const QString& code, const QString& exceptUuid) {
    for (const ResourceRow& row : listManaged(server, templatesCollection, caller, QStringLiteral("template_code"))) {
        if (row.id != exceptUuid && readString(row.document, "template_code") == code) {
            throw conflict(QStringLiteral("DUPLICATE_TEMPLATE_CODE"), QStringLiteral("The template code %1 is taken.").arg(code));
        }
    }
}

// requireKnown compares exactly, so entries need the spelling the callers produce: upper case for
// categories, lower case for languages.
const QStringList kTemplateCategories{"GLOBAL", "WORKFLOW", "SECURITY", "EMERGENCY", "MEDICAL", "FINANCE", "MARKETING"};
const QStringList kTemplateLanguages{"ar", "en", "ku", "tr"};
// Versions do not adjust case before the check, so "in_app" is refused where "IN_APP" passes.
const QStringList kTemplateChannels{"IN_APP", "PUSH", "EMAIL", "SMS", "WHATSAPP", "WEBHOOK"};

// A code of the fixed list, else 400 naming the field.
void requireKnown(const Json& document, const char* key, const QStringList& known) {
    if (!known.contains(readString(document, key))) {
        throw invalid(key, QStringLiteral("%1 must be one of %2.").arg(QLatin1String(key), known.join(QStringLiteral(", "))));
    }
}

// Fields the body leaves out keep the value already in the document: the defaults on create, the
// stored values on update.
void applyTemplateFields(Json& document, const Json& body) {
    for (const char* key : {"template_code", "name", "category", "default_locale"}) {
        if (findMember(body, key) != nullptr) document[key] = toStdString(requiredText(body, key));
    }
    // Codes are kept in their one spelling: categories upper case, languages lower case.
    document["category"] = toStdString(readString(document, "category").toUpper());
    // Both codes are respelled before they are checked, so "workflow" is accepted and stored as
    // WORKFLOW, and "AR" as ar.
    document["default_locale"] = toStdString(readString(document, "default_locale").toLower());
    // Checks the merged document, not the body, so even an update that names neither field fails
    // if the stored code is not on the list.
    requireKnown(document, "category", kTemplateCategories);
    requireKnown(document, "default_locale", kTemplateLanguages);
    if (const Json* description = findMember(body, "description")) {
        if (!description->is_string()) throw invalid("description", QStringLiteral("description must be text."));
        document["description"] = toStdString(toQString(description->get<std::string>()).trimmed());
    }
    // Unlike category and language, the status is checked against no list.
    if (findMember(body, "status") != nullptr) document["status"] = toStdString(requiredText(body, "status"));
    if (const Json* active = findMember(body, "is_active")) {
        if (!active->is_boolean()) throw invalid("is_active", QStringLiteral("is_active must be true or false."));
        document["is_active"] = *active;
    }
}

// A GLOBAL template reaches the whole tenant.
void requireCategoryManager(SandboxServer& server, const Caller& caller, const Json& document) {
    // Ignoring case lets the rule hold for stored documents too, whichever spelling they carry.
    if (readString(document, "category").compare(QLatin1String("GLOBAL"), Qt::CaseInsensitive) == 0) {
        requireTenantWideAdministrator(server, caller);
    }
}

HttpReply createTemplate(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    // applyTemplateFields skips absent names, so without this a template could be created with an
    // empty code or name.
    for (const char* key : {"template_code", "name"}) requiredText(body, key);
    // The category starts as GLOBAL, so a body that names none needs a tenant-wide administrator.
    Json document{{"template_code", ""}, {"name", ""},         {"category", "GLOBAL"}, {"default_locale", "ar"},
                  {"description", ""},   {"status", "ACTIVE"}, {"is_active", true}};
    applyTemplateFields(document, body);
    // Follows the field step because the final category decides who may create the template; both
    // this and the code check must precede the insert.
    requireCategoryManager(server, caller, document);
    requireUniqueCode(server, caller, readString(document, "template_code"), {});
    return HttpReply::envelope(
        templateJson(server, caller, server.resources().insert(rowForCaller(caller, templatesCollection, document))), 201);
}

HttpReply updateTemplate(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid) {
    const Json body = request.jsonObjectBody();
    const ResourceRow row = findManaged(server, templatesCollection, uuid, caller);
    // The permission is checked before and after the change. The first check protects a template
    // that is already GLOBAL, even when the body would move it to another category; the second
    // stops a WORKFLOW template from being turned into a GLOBAL one.
    requireCategoryManager(server, caller, row.document);
    Json document = row.document;
    applyTemplateFields(document, body);
    requireCategoryManager(server, caller, document);
    requireUniqueCode(server, caller, readString(document, "template_code"), row.id);
    return HttpReply::envelope(templateJson(server, caller, server.resources().update(row, document)));
}

// Channel, language, subject (text or null) and body of a version.
void applyVersionFields(Json& document, const Json& body) {
    for (const char* key : {"channel", "language_code"}) {
        if (findMember(body, key) != nullptr) document[key] = toStdString(requiredText(body, key));
    }
    // Like the template checks, these look at the merged document, so a partial update is judged
    // together with the stored channel and language.
    requireKnown(document, "channel", kTemplateChannels);
    requireKnown(document, "language_code", kTemplateLanguages);
    if (body.contains("subject_template")) {
        const Json& subject = body["subject_template"];
        if (!subject.is_null() && !subject.is_string())
            throw invalid("subject_template", QStringLiteral("subject_template must be text."));
        // A null subject is stored as null, and the preview then answers null too.
        document["subject_template"] = subject;
    }
    if (body.contains("body_template")) {
        const Json& text = body["body_template"];
        // Trimming serves only to detect a blank body; the text is stored with its own spacing.
        if (!text.is_string() || toQString(text.get<std::string>()).trimmed().isEmpty())
            throw invalid("body_template", QStringLiteral("body_template is required."));
        document["body_template"] = text;
    }
    if (body.contains("variables_schema_json"))
        document["variables_schema_json"] = objectMember(body, "variables_schema_json", Json::object());
}

HttpReply createVersion(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    const QString templateUuid = requiredText(body, "notification_template_uuid");
    const ResourceRow parent = findManaged(server, templatesCollection, templateUuid, caller);
    // The parent's category decides, so adding text to a GLOBAL template needs the same rank as
    // changing the template itself.
    requireCategoryManager(server, caller, parent.document);
    const std::optional<qint64> number = readInt(body, "version_number");
    if (!number || *number < 1) throw invalid("version_number", QStringLiteral("version_number must be a whole number from 1."));
    // applyVersionFields would pass over a missing body_template and leave it empty, so the
    // required names are demanded first.
    for (const char* key : {"channel", "language_code", "body_template"}) requiredText(body, key);
    const std::vector<ResourceRow> existing = versionsOf(server, caller, parent.id);
    for (const ResourceRow& row : existing) {
        // A stored version without a number reads as 0 and cannot match, since the requested
        // number is at least 1.
        if (readInt(row.document, "version_number", 0) == *number) {
            throw conflict(QStringLiteral("DUPLICATE_VERSION_NUMBER"), QStringLiteral("Version %1 already exists.").arg(*number));
        }
    }
    // The caller chooses version_number, while sequence counts creations: with versions 1 and 5
    // present, a new version 3 gets sequence 3. applyVersionFields does not copy the number,
    // status or sequence, so a body cannot set or alter them through it.
    Json document{{"version_number", *number},
                  {"channel", ""},
                  {"language_code", ""},
                  {"lifecycle_status", "DRAFT"},
                  {"subject_template", nullptr},
                  {"body_template", ""},
                  {"rendering_engine", "JINJA"},
                  {"variables_schema_json", Json::object()},
                  {"sequence", qint64(existing.size()) + 1}};
    applyVersionFields(document, body);
    ResourceRow row = rowForCaller(caller, versionsCollection, document);
    // Has to be set before the insert, because the link is part of the row and not of the
    // document.
    row.parent = parent.id;
    return HttpReply::envelope(versionJson(server.resources().insert(row)), 201);
}

// The common gate for lifecycle steps: finds the version and answers with a conflict unless it is
// in the one status the step starts from. `action` completes the message, as in "A PUBLISHED
// version cannot be edited."
ResourceRow versionInStatus(SandboxServer& server, const Caller& caller, const QString& uuid, const char* status,
                            const char* action) {
    const ResourceRow row = findManaged(server, versionsCollection, uuid, caller);
    const QString current = readString(row.document, "lifecycle_status");
    if (current != QLatin1String(status)) {
        throw conflict(QStringLiteral("INVALID_LIFECYCLE_STATUS"),
                       QStringLiteral("A %1 version cannot be %2.").arg(current, QLatin1String(action)));
    }
    return row;
}

HttpReply updateVersion(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid) {
    const Json body = request.jsonObjectBody();
    // Once published, a version's text is fixed; a correction needs a new version.
    const ResourceRow row = versionInStatus(server, caller, uuid, "DRAFT", "edited");
    Json document = row.document;
    applyVersionFields(document, body);
    return HttpReply::envelope(versionJson(server.resources().update(row, document)));
}

// Returns the row given back by the update, so the answer shows the new status; the row passed in
// still holds the old one.
ResourceRow withStatus(SandboxServer& server, const ResourceRow& row, const char* status) {
    Json document = row.document;
    document["lifecycle_status"] = status;
    return server.resources().update(row, document);
}

// The earlier published version of the same channel and language retires.
HttpReply publishVersion(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid) {
    // The parsed body is dropped: publishing takes no fields from it.
    request.jsonObjectBody();
    // Checked before the loop, so a refused publish leaves the currently published version in
    // place.
    const ResourceRow row = versionInStatus(server, caller, uuid, "DRAFT", "published");
    // Only a sibling with the same channel and language retires. Publishing version 2 for IN_APP
    // and ar retires a published version 1 for IN_APP and ar, but leaves one for IN_APP and en
    // alone.
    for (const ResourceRow& other : versionsOf(server, caller, row.parent)) {
        if (other.id == row.id || readString(other.document, "lifecycle_status") != u"PUBLISHED") continue;
        if (readString(other.document, "channel") != readString(row.document, "channel")) continue;
        if (readString(other.document, "language_code") != readString(row.document, "language_code")) continue;
        withStatus(server, other, "RETIRED");
    }
    // Runs after the loop so that predecessor and successor are not both PUBLISHED in between. The
    // loop skips this row's id, so the copy read earlier is still current.
    return HttpReply::envelope(versionJson(withStatus(server, row, "PUBLISHED")));
}

// This is the last step: a RETIRED version is refused by edit, publish and retire alike, though it
// can still be previewed.
HttpReply retireVersion(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid) {
    request.jsonObjectBody();
    const ResourceRow row = versionInStatus(server, caller, uuid, "PUBLISHED", "retired");
    return HttpReply::envelope(versionJson(withStatus(server, row, "RETIRED")));
}

HttpReply previewVersion(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid) {
    const Json body = request.jsonObjectBody();
    const Json data = objectMember(body, "template_data", Json::object());
    // Uses findManaged without the status gate, so drafts and retired versions can be previewed
    // too. Nothing is written.
    const ResourceRow row = findManaged(server, versionsCollection, uuid, caller);
    const Json* subject = findMember(row.document, "subject_template");
    return HttpReply::envelope(
        Json{{"template_version_uuid", toStdString(row.id)},
             {"channel", row.document.value("channel", "")},
             {"language_code", row.document.value("language_code", "")},
             {"subject", subject != nullptr && subject->is_string()
                             ? Json(toStdString(substitutePlaceholders(toQString(subject->get<std::string>()), data)))
                             : Json(nullptr)},
             {"body", toStdString(substitutePlaceholders(readString(row.document, "body_template"), data))}});
}

using VersionAction = HttpReply (*)(SandboxServer&, const SandboxRequest&, const Caller&, const QString&);

}  // namespace

void registerTemplateEndpoints(SandboxServer& server) {
    // The handlers registered below keep this pointer after the function returns, so the server
    // must outlive its routes.
    SandboxServer* s = &server;
    const QString templates = QString::fromLatin1(kTemplates);
    const QString versions = QString::fromLatin1(kVersions);
    addAdministrationRoute(
        server, QStringLiteral("GET"), templates, [s](const SandboxRequest&, const Caller& c, const PathParams&) {
            Json results = Json::array();
            for (const ResourceRow& row : listManaged(*s, templatesCollection, c, QStringLiteral("template_code")))
                results.push_back(templateJson(*s, c, row));
            // Answers with a bare array, unlike the provider route list, which wraps its rows in
            // "results".
            return HttpReply::envelope(results);
        });
    addAdministrationRoute(server, QStringLiteral("POST"), templates, serverCall(server, createTemplate));
    addAdministrationRoute(server, QStringLiteral("POST"), versions, serverCall(server, createVersion));
    // These five share one signature and the {uuid} parameter, so a table and one adapter cover
    // them. Each entry joins method and path with a space.
    const std::pair<QString, VersionAction> onRecord[] = {
        {QStringLiteral("PATCH ") + templates + QStringLiteral("{uuid}/"), &updateTemplate},
        {QStringLiteral("PATCH ") + versions + QStringLiteral("{uuid}/"), &updateVersion},
        {QStringLiteral("POST ") + versions + QStringLiteral("{uuid}/publish/"), &publishVersion},
        {QStringLiteral("POST ") + versions + QStringLiteral("{uuid}/retire/"), &retireVersion},
        {QStringLiteral("POST ") + versions + QStringLiteral("{uuid}/preview/"), &previewVersion},
    };
    for (const auto& [route, action] : onRecord) {
        // Splits at the first space: for "PATCH /api/..." it is at 5, so left(5) gives "PATCH" and
        // mid(6) the path. A method must therefore be followed by exactly one space.
        const qsizetype space = route.indexOf(u' ');
        // The function pointer is copied into the handler, because the table is local and gone
        // when requests arrive. The init-capture is needed since a structured binding cannot be
        // captured directly before C++20.
        addAdministrationRoute(server, route.left(space), route.mid(space + 1),
                               [s, action = action](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                                   return action(*s, r, c, p.value(QStringLiteral("uuid")));
                               });
    }
}

}  // namespace nuvra::sandbox::notifications
