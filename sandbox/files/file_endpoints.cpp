/*
 * Takes multipart uploads into the file_attachments table and serves them back through two GET
 * routes, one for downloads and one for branding images. An upload passes its checks, is stored
 * with a media type read from its bytes, and is answered with an address that leads back to one of
 * those routes. A download reads one row and then asks whether the caller's membership, facility
 * rights and tasks allow it; a refusal looks the same as a missing file. The three handlers share
 * one FileStore, which keeps its state in the server's database.
 */
#include "sandbox/files/file_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/files/file_category.h"
#include "sandbox/files/media_sniffer.h"
#include "sandbox/files/stored_files.h"
#include "sandbox/multipart_form.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/tasks/task_files.h"

#include <QSqlQuery>
#include <QUuid>

#include <memory>

namespace nuvra::sandbox {
namespace {

// Ends in a slash because the id and the download suffix are appended to it directly.
const QString kBase = QStringLiteral("/api/v1/files/attachments/");
// Owner of the one seeded file that lies outside the demo organization and tenant.
const QString kForeignTenant = QStringLiteral("6f1c2a10-0000-4000-8000-0000000000ff");
const QString kForeignOrganization = QStringLiteral("6f1c2a10-0000-4000-8000-0000000000fe");

// Has to spell the same path as the download route registered below, since uploads hand this
// address to clients.
QString downloadUrl(const QString& uuid) { return kBase + uuid + QStringLiteral("/download/"); }

// Minimal but well-formed demo contents.
QByteArray demoPng() {
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAGUlEQVR4nGOQizrxnxLMMGrAqAGjBgwXAwC34j8fK3lOcgAAAABJRU5ErkJggg==");
}

QByteArray demoPdf() {
    return QByteArrayLiteral(
        "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");
}

// The lengths are given because the bytes hold zeros, at which a plain C string would end. The
// literals are split because "f" is a hex digit: joined, "\x18f" would be read as a single escape.
// The first box says 0x18, so 24 bytes, and its brand "M4A " at offset 8 makes sniffMediaType
// answer audio/mp4.
QByteArray demoM4a() {
    QByteArray bytes(
        "\x00\x00\x00\x18"
        "ftypM4A \x00\x00\x02\x00"
        "M4A isom",
        24);
    // An empty box: its 8 bytes are just the length field and the name.
    bytes += QByteArray(
        "\x00\x00\x00\x08"
        "free",
        8);
    return bytes;
}

class FileStore {
public:
    explicit FileStore(SandboxServer& server) : server_(server) {
        // The table has to exist before seed() inserts into it.
        ensureFileTable(server_.database());
        seed();
    }

    // Every check throws an ApiError, and the row is written only after the last one, so a refused
    // upload leaves nothing behind.
    HttpReply upload(const SandboxRequest& request, const Caller& caller) {
        const MultipartForm form = parseMultipartForm(request.header("content-type"), request.body);
        const FormPart* file = form.file(QStringLiteral("file"));
        // The name is trimmed for this test only: a name of spaces is refused, while an accepted
        // one is stored as it was sent.
        if (file == nullptr || !file->fileName || file->fileName->trimmed().isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("A file with a name is required."));
        }
        if (file->data.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("EMPTY_FILE"), QStringLiteral("The file is empty."));
        }
        // A missing field is looked up under an empty name, so the branch below answers for it as
        // well as for an unknown category.
        const FileCategory* category = findFileCategory(form.field(QStringLiteral("category")).value_or(QString()));
        if (category == nullptr) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("The category must be tasks, branding or laboratory_requests."));
        }
        if (category->needsTenant && request.headerText("x-tenant-id").isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("TENANT_REQUIRED"), QStringLiteral("These files need a tenant."));
        }
        // The limit itself is already too much: with 5242880, a file of 5242879 bytes passes and
        // one of 5242880 gets the 413.
        if (category->sizeLimit > 0 && file->data.size() >= category->sizeLimit) {
            throw ApiError(413, QStringLiteral("FILE_TOO_LARGE"),
                           QStringLiteral("Files of this kind must be smaller than %1 bytes.").arg(category->sizeLimit));
        }
        // Other categories ignore a facility sent with the form and are stored without one.
        const QString facility = category->perFacility ? uploadFacility(request, form, caller, *category) : QString();
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Needed for the reply only: insertStoredFile sniffs the same bytes again for the row, so
        // both name the same type.
        const QByteArray mimeType = sniffMediaType(file->data);
        store(uuid, caller.tenant, caller.organization, category->name, *file->fileName, file->data, caller.user.id, facility);
        const qint64 size = file->data.size();
        // A branding file is announced under the image route, though its download route works too.
        // The upload doesn't ask for an image, so other content gets its 201 here and a 404 at the
        // announced address.
        const QString address = category->name == QLatin1String("branding") ? demo_files::brandingPath(uuid) : downloadUrl(uuid);
        return HttpReply::json({{"uuid", uuid.toStdString()},
                                {"id", uuid.toStdString()},
                                {"download_url", address.toStdString()},
                                {"filename", file->fileName->toStdString()},
                                {"original_filename", file->fileName->toStdString()},
                                {"mime_type", mimeType.toStdString()},
                                {"size", size},
                                {"file_size_bytes", size}},
                               201);
    }

    // Image tags and viewers send only the token: without an organization
    // header the file must belong to one of the caller's memberships.
    HttpReply download(const Caller& caller, const QString& uuid) const {
        // The values below are read by position: 3 is the tenant, 4 the organization, 5 the
        // category, 6 the facility and 7 the uploader. Keep the indexes in step with this list.
        QSqlQuery row = server_.database().run(
            "SELECT filename, mime_type, content, tenant, organization, category, facility, created_by FROM "
            "file_attachments WHERE uuid = ?",
            {uuid});
        // The order counts: a row must be there before its values are read, and readableAtFacility
        // relies on visibleTo having matched the organization. All failures share one 404, so a
        // caller can't tell a file of others from an id that doesn't exist.
        if (!row.next() || !visibleTo(caller, row.value(3).toString(), row.value(4).toString()) ||
            !readableAtFacility(caller, row.value(5).toString(), row.value(4).toString(), row.value(6).toString()) ||
            !readableThroughRecord(caller, uuid, row.value(5).toString(), row.value(3).toString(), row.value(7).toString())) {
            throw ApiError::notFound(QStringLiteral("Unknown attachment."));
        }
        HttpReply reply = HttpReply::bytes(row.value(2).toByteArray(), row.value(1).toString().toLatin1());
        reply.headers.append(qMakePair(QByteArray("Content-Disposition"), attachmentDisposition(row.value(0).toString())));
        // Tells the browser to keep to the declared type instead of guessing one from the content.
        reply.headers.append(qMakePair(QByteArray("X-Content-Type-Options"), QByteArray("nosniff")));
        return reply;
    }

    // A branding image to the organization's members: only images, served as
    // the type their content shows; an SVG, which may carry script, only as an
    // attachment.
    HttpReply brandingImage(const Caller& caller, const QString& uuid) const {
        // The fixed category keeps this route from serving a task file, which would skip the task
        // check that download makes.
        QSqlQuery row = server_.database().run(
            "SELECT filename, mime_type, content, tenant, organization FROM file_attachments WHERE uuid = ? AND "
            "category = 'branding'",
            {uuid});
        if (!row.next() || !visibleTo(caller, row.value(3).toString(), row.value(4).toString()))
            throw ApiError::notFound(QStringLiteral("Unknown branding image."));
        const QByteArray type = row.value(1).toString().toLatin1();
        // The stored type comes from the bytes: plain text uploaded as "notes.png" is text/plain
        // and ends here.
        if (!type.startsWith("image/")) throw ApiError::notFound(QStringLiteral("Unknown branding image."));
        HttpReply reply = HttpReply::bytes(row.value(2).toByteArray(), type);
        if (type == "image/svg+xml") {
            reply.headers.append(qMakePair(QByteArray("Content-Disposition"), attachmentDisposition(row.value(0).toString())));
        }
        reply.headers.append(qMakePair(QByteArray("X-Content-Type-Options"), QByteArray("nosniff")));
        return reply;
    }

private:
    // The facility named by "facility_uuid", which X-Facility-Id repeats and
    // where the caller may store files of the category.
    QString uploadFacility(const SandboxRequest& request, const MultipartForm& form, const Caller& caller,
                           const FileCategory& category) const {
        const QString facility = form.field(QStringLiteral("facility_uuid")).value_or(QString()).trimmed();
        if (facility.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("facility_uuid is required."));
        }
        // The form value is known to be non-empty by now, so an empty header can't match it.
        if (facility != request.headerText("x-facility-id")) {
            throw ApiError::forbidden(QStringLiteral("The facility of the form differs from the header."));
        }
        // One of the rights is enough; a category that lists none would refuse everybody.
        for (const QString& right : category.storeRights) {
            if (security::holdsAtFacility(server_, caller.user.id, caller.organization, facility, right)) return facility;
        }
        throw ApiError::forbidden(QStringLiteral("Missing the right to attach files at this facility."));
    }

    // Files kept for a facility go only to its readers; their organization
    // is the file's, which visibleTo has matched to the caller.
    bool readableAtFacility(const Caller& caller, const QString& categoryName, const QString& organization,
                            const QString& facility) const {
        const FileCategory* category = findFileCategory(categoryName);
        // Only a per-facility category restricts at this step; the others are left to the
        // remaining checks.
        if (category == nullptr || !category->perFacility) return true;
        return security::holdsAtFacility(server_, caller.user.id, organization, facility, category->readRight);
    }

    // A task file goes to its uploader and to those who may read a task that
    // holds it; branding goes to the organization's members.
    bool readableThroughRecord(const Caller& caller, const QString& uuid, const QString& category, const QString& tenant,
                               const QString& owner) const {
        if (category != QLatin1String("tasks")) return true;
        // Seeded files have no uploader. The empty check keeps such a file from matching an empty
        // user id, so it is reached through its task alone.
        if (!owner.isEmpty() && owner == caller.user.id) return true;
        return tasks::fileReadableThroughTask(server_, caller, tenant, uuid);
    }

    void store(const QString& uuid, const QString& tenant, const QString& organization, const QString& category,
               const QString& fileName, const QByteArray& content, const QString& createdBy,
               const QString& facility = QString()) {
        // StoredFile is filled by position and nearly all its fields are strings, so a swapped
        // pair would still compile. Keep this order equal to the struct's.
        insertStoredFile(server_.database(),
                         StoredFile{uuid, tenant, organization, category, fileName, content, createdBy, facility});
    }

    // With an organization on the request, that one alone counts; without it, the caller's
    // memberships decide. A file with an empty tenant belongs to the whole organization and passes
    // the tenant test in both cases.
    bool visibleTo(const Caller& caller, const QString& tenant, const QString& organization) const {
        if (!caller.organization.isEmpty()) {
            return organization == caller.organization && (tenant.isEmpty() || tenant == caller.tenant);
        }
        // Without an organization header the tenant header, when sent, still decides.
        if (!caller.tenant.isEmpty() && !tenant.isEmpty() && tenant != caller.tenant) return false;
        // Organization and tenant must match within the same membership: a caller in organization
        // A with tenant 1 and in B with tenant 2 doesn't reach a file of A and tenant 2.
        for (const Membership& membership : server_.users().memberships(caller.user.id)) {
            if (membership.organizationId == organization && (tenant.isEmpty() || membership.tenantId == tenant)) {
                return true;
            }
        }
        return false;
    }

    // The demo ids are fixed and uuid is the primary key, so the meta flags have to keep a later
    // start from inserting the same rows again.
    void seed() {
        auto& db = server_.database();
        // The favicon has a flag of its own, so a database that already carries files_demo_seeded
        // still receives it.
        if (db.meta(QStringLiteral("files_demo_favicon_seeded")) != QLatin1String("1")) {
            store(demo_files::organizationFavicon, {}, demo::organizationId, QStringLiteral("branding"),
                  QStringLiteral("demo-favicon.png"), demoPng(), {});
            db.setMeta(QStringLiteral("files_demo_favicon_seeded"), QStringLiteral("1"));
        }
        // Whatever must reach a database that is already seeded belongs above this return, under
        // its own flag.
        if (db.meta(QStringLiteral("files_demo_seeded")) == QLatin1String("1")) return;
        const QString org = demo::organizationId;
        // Stored without a tenant, so it is visible in every tenant of the organization.
        store(demo_files::organizationLogo, {}, org, QStringLiteral("branding"), QStringLiteral("demo-logo.png"), demoPng(), {});
        // The task files carry a tenant and no uploader: reading them takes a matching tenant and
        // a readable task that holds them.
        store(demo_files::taskImage, demo::tenantId, org, QStringLiteral("tasks"), QStringLiteral("sample-photo.png"), demoPng(),
              {});
        store(demo_files::taskReport, demo::tenantId, org, QStringLiteral("tasks"), QStringLiteral("lab-report.pdf"), demoPdf(),
              {});
        store(demo_files::taskVoiceNote, demo::tenantId, org, QStringLiteral("tasks"), QStringLiteral("voice-note.m4a"),
              demoM4a(), {});
        // A real row that demo users can't see, so a refused read can be told from a lookup that
        // finds nothing.
        store(demo_files::foreignFile, kForeignTenant, kForeignOrganization, QStringLiteral("tasks"),
              QStringLiteral("foreign.pdf"), demoPdf(), {});
        db.setMeta(QStringLiteral("files_demo_seeded"), QStringLiteral("1"));
    }

    // Not owned. The registered handlers keep the store alive, so the server has to stay valid for
    // as long as one of them can run.
    SandboxServer& server_;
};

}  // namespace

void registerFileEndpoints(SandboxServer& server) {
    // Built before the routes are added, so table and demo rows are there for the first request.
    // Each handler copies the pointer, which keeps the store alive after this function returns.
    auto store = std::make_shared<FileStore>(server);
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("POST"), kBase, ScopeRule::organizationWide(),
                      [store](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return store->upload(request, caller);
                      });
    // Only the need for an organization is relaxed, and only for reading: visibleTo can fall back
    // on memberships, while an upload needs the organization to store the file under.
    ScopeRule downloadScope = ScopeRule::organizationWide();
    downloadScope.organization = ScopeRule::Need::Optional;
    // Must stay the path that demo_files::brandingPath builds, which uploads return for branding
    // files.
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/files/branding/{id}/"), downloadScope,
                      [store](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          return store->brandingImage(caller, params.value(QStringLiteral("id")));
                      });
    routes.addHandler(QStringLiteral("GET"), kBase + QStringLiteral("{id}/download/"), downloadScope,
                      [store](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          return store->download(caller, params.value(QStringLiteral("id")));
                      });
}

}  // namespace nuvra::sandbox
