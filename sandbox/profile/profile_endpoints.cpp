/*
 * Serves the signed-in user's own profile and the avatar pictures. Reads and writes start from
 * ownPersonRow, change a copy of its document, store that through the resources and answer with
 * profileProjection. The shown name and the picture's address are also copied to the account, so
 * the person row and the account must be changed together. Registration prepares the avatar table
 * before it adds the routes, and seeds the demo data last, after the session endpoints.
 */
#include "sandbox/profile/profile_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/multipart_form.h"
#include "sandbox/profile/own_person.h"
#include "sandbox/profile/profile_demo_data.h"
#include "sandbox/profile/profile_sessions.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace nuvra::sandbox {

namespace {

// 5,242,880 bytes; a picture of exactly this size is still accepted.
constexpr qint64 kMaxAvatarBytes = 5 * 1024 * 1024;

// Each writable key and the editability flag that guards it.
const std::vector<std::pair<const char*, const char*>> kWritableKeys{
    {"first_name", "canEditLegalName"},
    {"second_name", "canEditLegalName"},
    {"third_name", "canEditLegalName"},
    {"surname", "canEditLegalName"},
    {"display_name", nullptr},
    {"gender", nullptr},
    {"place_of_birth", nullptr},
    {"date_of_birth", "canEditDateOfBirth"},
    {"national_id", "canEditNationalId"},
    {"phone", "canChangePhone"},
    {"country", "canEditAddress"},
    {"governorate", "canEditAddress"},
    {"city", "canEditAddress"},
    {"street_address", "canEditAddress"},
};

// Has three outcomes, which updateProfile tells apart: "city" gives "canEditAddress", "gender"
// gives an empty text because no flag guards it, and "email" gives null because it is not
// writable.
const char* guardOf(const std::string& key) {
    for (const auto& [name, guard] : kWritableKeys) {
        if (key == name) return guard ? guard : "";
    }
    return nullptr;
}

// All or nothing: each check throws before the one update, so a refused key leaves the row
// untouched even when valid keys came before it.
HttpReply updateProfile(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const ResourceRow row = ownPersonRow(server, caller);
    const Json body = request.jsonObjectBody();
    Json document = row.document;
    // The policy is read from the stored row. Its key is not among the writable ones, so a caller
    // cannot unlock a field by sending a new policy.
    const Json policy = readObject(row.document, "profile_editability");
    for (const auto& [key, value] : body.items()) {
        const char* guard = guardOf(key);
        if (!guard) {
            throw ApiError::badRequest(QStringLiteral("UNKNOWN_FIELD"), QStringLiteral("Unknown field: %1.").arg(key.c_str()),
                                       Json{{key, Json::array({"Unknown field."})}});
        }
        if (!value.is_string()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("%1 must be text.").arg(key.c_str()));
        }
        // The comparison is with the stored value, so a form may send a locked field back
        // unchanged. With "199012345678" stored and locked, the same number passes and "1" is
        // refused with 403.
        const bool changes = readText(row.document, key) != toQString(value.get<std::string>());
        // An empty guard skips the lookup, and a flag missing from the policy counts as
        // permission.
        if (changes && *guard && !readBool(policy, guard, true)) {
            const QString code = key == "national_id" ? QStringLiteral("NATIONAL_ID_LOCKED") : QStringLiteral("FIELD_LOCKED");
            throw ApiError(403, code, QStringLiteral("%1 may not be changed.").arg(key.c_str()));
        }
        document[key] = value;
    }
    // Checked on the merged document, so a patch without gender is judged by the stored one:
    // sending only a city fails while the row holds neither M nor F.
    const QString gender = readText(document, "gender");
    if (gender != QLatin1String("M") && gender != QLatin1String("F")) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("gender must be M or F."));
    }
    const ResourceRow saved = server.resources().update(row, document);
    // Home, the context and the menus name the person by the account.
    Caller renamed = caller;
    // The name is worked out after the save, so a changed surname can change it too when no
    // display name is set. An empty result leaves the account's name alone.
    if (const QString name = shownNameOf(saved.document); !name.isEmpty() && name != caller.user.displayName) {
        server.users().setDisplayName(caller.user.id, name);
        // The given caller still carries the name from before the save, so the projection gets a
        // copy with the new one.
        renamed.user.displayName = name;
    }
    return HttpReply::envelope(profileProjection(renamed, saved));
}

// The picture's extension by its leading bytes, empty when it is none of ours.
QString pictureExtension(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return QStringLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff")) return QStringLiteral("jpg");
    // In a WebP file bytes 0 to 3 are "RIFF", 4 to 7 a length and 8 to 11 "WEBP". RIFF also holds
    // other formats such as WAV, so the second mark is needed.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return QStringLiteral("webp");
    return {};
}

HttpReply uploadAvatar(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const MultipartForm form = parseMultipartForm(request.header("content-type"), request.body);
    const FormPart* file = form.file(QStringLiteral("file"));
    // The route's own limit counts the whole form, so the picture's size has to be checked here by
    // itself.
    if (!file || file->data.isEmpty() || file->data.size() > kMaxAvatarBytes) {
        throw ApiError::badRequest(QStringLiteral("INVALID_AVATAR"),
                                   QStringLiteral("Send one picture of 1 B to 5 MiB as \"file\"."));
    }
    const QString extension = pictureExtension(file->data);
    if (extension.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_AVATAR"), QStringLiteral("Only PNG, JPEG and WebP pictures."));
    }
    // A right signature over damaged bytes is no picture either.
    QImage decoded;
    // The format found by the signature is named to Qt's decoder. WebP needs Qt's image format
    // plugin; without it a good WebP picture is refused here as well.
    if (!decoded.loadFromData(file->data, extension.toLatin1().constData()) || decoded.isNull()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_AVATAR"),
                                   QStringLiteral("The picture cannot be read: the file is damaged or not a picture."));
    }
    // 64 random bits in lower-case hex plus the extension. avatarPicture accepts just this shape,
    // so a change here needs the same change in its pattern.
    const QString name = QString::number(QRandomGenerator::system()->generate64(), 16) + QLatin1Char('.') + extension;
    // The bytes are kept as they were sent, not encoded anew from the decoded image.
    server.database().run(QStringLiteral("INSERT INTO profile_avatars (name, bytes, owner) VALUES (?, ?, ?)"),
                          {name, file->data, caller.user.id});
    const ResourceRow row = ownPersonRow(server, caller);
    Json document = row.document;
    const QString url = QStringLiteral("/media/avatars/") + name;
    document["avatar_url"] = url.toStdString();
    // Home and the platform context show the account's picture.
    server.users().setAvatarUrl(caller.user.id, url);
    // Answers with the bare projection, not in the data envelope that the profile routes use.
    return HttpReply::json(profileProjection(caller, server.resources().update(row, document)));
}

// Whether the two accounts share an organization through active memberships.
bool shareAnOrganization(SandboxServer& server, const QString& one, const QString& other) {
    const std::vector<Membership> theirs = server.users().memberships(other);
    for (const Membership& mine : server.users().memberships(one)) {
        for (const Membership& their : theirs) {
            // Organization and tenant must both match. An account without memberships never gets
            // here, so it shares nothing.
            if (mine.organizationId == their.organizationId && mine.tenantId == their.tenantId) return true;
        }
    }
    return false;
}

// A picture goes to its owner and to members of an organization the owner
// belongs to; to anyone else it does not exist.
HttpReply avatarPicture(SandboxServer& server, const Caller& caller, const QString& name) {
    static const QRegularExpression safeName(QStringLiteral("^[0-9a-f]+\\.(png|jpg|webp)$"));
    if (!safeName.match(name).hasMatch()) throw ApiError::notFound();
    QSqlQuery q = server.database().run(QStringLiteral("SELECT bytes, owner FROM profile_avatars WHERE name = ?"), {name});
    if (!q.next()) throw ApiError::notFound();
    const QString owner = q.value(1).toString();
    // A picture without a recorded owner reads as an empty text and is refused to everyone. The
    // owner is compared first, so memberships are looked up only for other viewers.
    if (owner.isEmpty() || (owner != caller.user.id && !shareAnOrganization(server, caller.user.id, owner))) {
        throw ApiError::notFound();
    }
    const QString extension = name.section(QLatin1Char('.'), -1);
    // The extension jpg is not a media type name; png and webp are.
    const QByteArray type = extension == QLatin1String("jpg") ? QByteArray("image/jpeg") : "image/" + extension.toLatin1();
    HttpReply reply = HttpReply::bytes(q.value(0).toByteArray(), type);
    // Keeps a browser to the declared image type instead of guessing one from the bytes.
    reply.headers.append(qMakePair(QByteArray("X-Content-Type-Options"), QByteArray("nosniff")));
    return reply;
}

// Pictures stored before they recorded their owner belong to the account
// that shows them.
void createAvatarTable(SandboxDatabase& db) {
    // An existing table stays as it is, even without the owner column, which is why the columns
    // are looked up next.
    db.run(QStringLiteral("CREATE TABLE IF NOT EXISTS profile_avatars (name TEXT PRIMARY KEY, bytes BLOB NOT NULL, owner TEXT)"));
    QSqlQuery owner = db.run(QStringLiteral("SELECT 1 FROM pragma_table_info('profile_avatars') WHERE name = 'owner'"));
    if (owner.next()) return;
    db.run(QStringLiteral("ALTER TABLE profile_avatars ADD COLUMN owner TEXT"));
    // Runs only when the column was just added. An account whose avatar_url is
    // /media/avatars/a1.png becomes the owner of a1.png; a picture that no account shows keeps a
    // null owner.
    db.run(
        QStringLiteral("UPDATE profile_avatars SET owner = (SELECT id FROM users WHERE users.avatar_url = "
                       "'/media/avatars/' || profile_avatars.name)"));
}

}  // namespace

void registerProfileEndpoints(SandboxServer& server) {
    createAvatarTable(server.database());
    auto& routes = server.routes();
    const QString profile = QStringLiteral("/api/v1/people/me/profile/");
    // The own profile is the account's, with or without an organization.
    routes.addHandler(QStringLiteral("GET"), profile, ScopeRule::userOnly(),
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          return HttpReply::envelope(profileProjection(caller, ownPersonRow(server, caller)));
                      });
    routes.addHandler(QStringLiteral("PATCH"), profile, ScopeRule::userOnly(), serverCall(server, updateProfile));
    // The extra 64 KiB leave room for the form's boundaries and part headers, so a picture of the
    // full 5 MiB still reaches uploadAvatar.
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/people/me/avatar/"), ScopeRule::userOnly(),
                      serverCall(server, uploadAvatar), kMaxAvatarBytes + 64 * 1024);
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/media/avatars/{name}"), ScopeRule::userOnly(),
                      serverCall(server, avatarPicture, "name"));
    // Comes before the seeding, which inserts rows into profile_sessions.
    registerProfileSessionEndpoints(server);
    seedProfileDemoData(server);
}

}  // namespace nuvra::sandbox
