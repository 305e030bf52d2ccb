/*
 * Checks over HTTP how files are uploaded, downloaded and attached to laboratory requests: who may
 * upload at a facility, how large a file may be, who gets it back and which files a request may
 * name. The main fixture registers the file and the laboratory endpoints on one server, because an
 * upload answers a uuid that a request body then names in its attachments. Whoever is signed in
 * during an upload counts as the file's owner, so the order of at() and upload() decides the later
 * answers. A second fixture leaves the file endpoints out.
 */
#include "sandbox/files/file_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
using testsupport::FormPartSpec;
namespace users = security::testsupport::users;

const QString kFiles = QStringLiteral("/api/v1/files/attachments/");
// The leading %PDF- is what marks the content as a PDF; these tests do not need a page that can be
// drawn.
const QByteArray kPdf = "%PDF-1.4\nletter\n%%EOF\n";

const QString kRequests = QStringLiteral("/api/v1/laboratory/requests/");

// A request of the "Bridge" project whose form attaches the files `ids`.
Json requestWithFiles(std::initializer_list<std::string> ids, const char* clientRequest) {
    Json attachments = Json::array();
    // The same identifier is sent as "id" and "uuid", the pair an upload's answer also carries.
    for (const std::string& id : ids) attachments.push_back({{"id", id}, {"uuid", id}, {"original_filename", "letter.pdf"}});
    return Json{
        {"facility_id", toStdString(demo::laboratoryFacilityId)},
        {"customer_organization_name", "Org"},
        {"project_name", "Bridge"},
        {"dynamic_form_data", {{"client_request_id", clientRequest}, {"attachments", attachments}}},
        {"sample_delivery_mode", "CUSTOMER_DELIVERY"},
        {"intake_status", "PENDING_APPROVAL"},
        {"items", Json::array({{{"test_version_uuid", "6f1c2a10-0000-4000-8000-0000000c1010"}, {"expected_samples_count", 1}}})}};
}

// Request attachments as the request form uploads them.
class LaboratoryAttachments : public labtest::LaboratoryCallerStandIn {
protected:
    LaboratoryAttachments() {
        registerFileEndpoints(server);
        registerLaboratoryEndpoints(server);
    }

    // `facility` fills only the form field; the X-Facility-Id header stays as the client has it.
    // The type sent is image/png whatever the data holds, so a record showing another type cannot
    // have taken it from the form.
    HttpResult upload(const QByteArray& data = kPdf, const QString& facility = demo::laboratoryFacilityId) {
        return testsupport::uploadForm(client, kFiles,
                                       {{"file", "letter.pdf", data},
                                        {"category", {}, "laboratory_requests"},
                                        {"facility_uuid", {}, facility.toUtf8()},
                                        {"mime_type", {}, "image/png"}});
    }

    HttpResult download(const std::string& uuid) { return client.get(kFiles + toQString(uuid) + "/download/"); }
};

TEST_F(LaboratoryAttachments, AnUploadAnswersItsIdentifierAtTheTopAndSniffsTheType) {
    at(users::technician);
    const HttpResult created = upload();
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json record = created.json();
    // The record is the top level of the answer, unlike the laboratory answers here, which are
    // read through "data".
    EXPECT_FALSE(record.contains("data"));
    const std::string uuid = record["uuid"];
    EXPECT_EQ(record["id"], uuid);
    EXPECT_EQ(record["original_filename"], "letter.pdf");
    EXPECT_EQ(record["file_size_bytes"], kPdf.size());
    // The form's "mime_type" is a claim; the content decides.
    EXPECT_EQ(record["mime_type"], "application/pdf");
    EXPECT_EQ(record["download_url"], toStdString(kFiles) + uuid + "/download/");

    const HttpResult back = download(uuid);
    ASSERT_EQ(back.status, 200);
    EXPECT_EQ(back.body, kPdf);
    EXPECT_EQ(back.header("Content-Type"), "application/pdf");
}

TEST_F(LaboratoryAttachments, OnlyThoseWhoMayWriteRequestsAtTheFacilityUpload) {
    struct Row {
        const char* name;
        QString user;
        QString headerFacility;
        std::vector<FormPartSpec> parts;
        int status;
    };
    const QByteArray lab = demo::laboratoryFacilityId.toUtf8();
    const QByteArray school = demo::educationFacilityId.toUtf8();
    const FormPartSpec file{"file", "a.pdf", kPdf};
    const FormPartSpec category{"category", {}, "laboratory_requests"};
    // Each refused row departs from an accepted upload in one respect. The header names the
    // laboratory in the "no facility named" row, yet the form must name it too. For the teacher
    // and for "elsewhere" the form and header agree, so those 403s do not come from a mismatch.
    const std::vector<Row> rows{
        {"viewer has no write right",
         users::labViewer,
         demo::laboratoryFacilityId,
         {file, category, {"facility_uuid", {}, lab}},
         403},
        {"no facility named", users::technician, demo::laboratoryFacilityId, {file, category}, 400},
        {"form and header differ",
         users::labAdmin,
         demo::laboratoryFacilityId,
         {file, category, {"facility_uuid", {}, school}},
         403},
        {"no rights at that facility",
         users::teacher,
         demo::educationFacilityId,
         {file, category, {"facility_uuid", {}, school}},
         403},
        {"not a facility of the organization",
         users::admin,
         QStringLiteral("elsewhere"),
         {file, category, {"facility_uuid", {}, "elsewhere"}},
         403},
        {"administrator", users::admin, demo::laboratoryFacilityId, {file, category, {"facility_uuid", {}, lab}}, 201},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        signInAs(row.user);
        // Both headers are set by hand because the facility changes from row to row.
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        client.setHeader("X-Facility-Id", row.headerFacility.toUtf8());
        const HttpResult answer = testsupport::uploadForm(client, kFiles, row.parts);
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
    }
    // The same upload by the technician succeeds with a tenant header, so its absence alone causes
    // the 400.
    at(users::technician);
    client.removeHeader("X-Tenant-Id");
    EXPECT_EQ(upload().status, 400);
}

TEST_F(LaboratoryAttachments, ContentMustStayBelowFiveMebibytes) {
    at(users::labAdmin);
    // The limit is 5242880 bytes and itself too large. The 9 bytes of `head` plus 5242871 of
    // filler reach it exactly and are refused; one filler byte less makes 5242879 and is accepted.
    const qsizetype limit = 5 * 1024 * 1024;
    // Both bodies begin as a PDF, so their size is the only thing that differs.
    const QByteArray head = "%PDF-1.4\n";
    const HttpResult tooLarge = upload(head + QByteArray(limit - head.size(), 'a'));
    EXPECT_EQ(tooLarge.status, 413);
    EXPECT_EQ(tooLarge.json()["code"], "FILE_TOO_LARGE");
    EXPECT_EQ(upload(head + QByteArray(limit - head.size() - 1, 'a')).status, 201);
}

TEST_F(LaboratoryAttachments, OnlyReadersOfTheFacilitysRequestsDownload) {
    at(users::technician);
    const std::string uuid = upload().json()["uuid"];
    struct Row {
        const char* name;
        QString user;
        bool organizationHeader;
        int status;
    };
    // Callers who may not read the facility's requests get 404 rather than 403, which does not
    // confirm that the file exists.
    for (const Row& row : std::vector<Row>{{"viewer", users::labViewer, true, 200},
                                           {"viewer with the token only", users::labViewer, false, 200},
                                           {"teacher of the same organization", users::teacher, true, 404},
                                           {"student with the token only", users::student, false, 404},
                                           {"organization administrator", users::admin, true, 200}}) {
        SCOPED_TRACE(row.name);
        signInAs(row.user);
        // No row sends a tenant or facility header, so the answer cannot depend on a facility
        // named by the caller.
        client.removeHeader("X-Tenant-Id");
        client.removeHeader("X-Facility-Id");
        if (!row.organizationHeader) client.removeHeader("X-Organization-Id");
        EXPECT_EQ(download(uuid).status, row.status);
    }

    // Losing the read right hides the file again.
    signInAs(users::admin);
    const QString viewerRole = roleId(QStringLiteral("LAB_VIEWER"));
    // The posted keys replace what the role granted before: only laboratory.sample.view is left,
    // and the viewer's download turns from 200 into 404.
    ASSERT_EQ(client
                  .post(QStringLiteral("/api/v1/organizations/security-roles/") + viewerRole + QStringLiteral("/permissions/"),
                        Json{{"granted_keys", Json::array({"laboratory.sample.view"})}})
                  .status,
              200);
    signInAs(users::labViewer);
    EXPECT_EQ(download(uuid).status, 404);
}

// A request attaches the files its writer uploaded, and keeps those it holds.
TEST_F(LaboratoryAttachments, ARequestAttachesOnlyItsWritersOwnFiles) {
    const QString& requests = kRequests;
    at(users::technician);
    // The two uploads differ in who made them, and that decides which one the administrator may
    // attach below.
    const std::string technicians = upload().json()["uuid"];
    at(users::labAdmin);
    const std::string admins = upload().json()["uuid"];
    const auto withFiles = requestWithFiles;
    struct Row {
        const char* name;
        Json body;
        int status;
    };
    // A file that exists but belongs to someone else gives 403; an identifier with no file behind
    // it gives 400.
    const std::vector<Row> rows{
        {"another person's upload", withFiles({technicians}, "a-1"), 403},
        {"a demo task file", withFiles({toStdString(demo_files::taskReport)}, "a-2"), 403},
        {"no such file", withFiles({"6f1c2a10-0000-4000-8000-0000000fffff"}, "a-3"), 400},
        {"one's own upload", withFiles({admins}, "a-4"), 201},
    };
    for (const Row& row : rows) {
        const HttpResult answer = client.post(requests + "create-hybrid/", row.body);
        EXPECT_EQ(answer.status, row.status) << row.name << " " << answer.body.toStdString();
    }
    // Counts the project name in the raw answer: the three refused rows left no request behind,
    // and the accepted one appears once.
    EXPECT_EQ(client.get(requests + "my-requests/").body.count("Bridge"), 1);

    // Sends the "a-4" body again with its client_request_id; the id in the answer names the
    // request that the edits below change.
    const HttpResult mine = client.post(requests + "create-hybrid/", withFiles({admins}, "a-4"));
    const QString id = QString::fromStdString(mine.json()["data"].value("id", ""));
    // Patches only the form data, so the attachment list sent here is the complete new list, not
    // an addition.
    const auto edit = [&](std::initializer_list<std::string> ids) {
        return client.patch(requests + id + "/", Json{{"dynamic_form_data", withFiles(ids, "a-4")["dynamic_form_data"]}});
    };
    at(users::admin);
    const std::string organizationAdmins = upload().json()["uuid"];
    // The organization administrator did not upload `admins`, but the request already holds it, so
    // he may send it back together with his own file.
    const HttpResult joined = edit({admins, organizationAdmins});
    EXPECT_EQ(joined.status, 200) << "the held file stays, his own joins: " << joined.body.toStdString();
    at(users::labAdmin);
    // The reverse case: the organization administrator's file is now held and may stay, but the
    // technician's is new to the request and not the caller's own.
    EXPECT_EQ(edit({admins, organizationAdmins, technicians}).status, 403);
    const Json held = client.get(requests + id + "/").json()["data"]["attachments"];
    // The refused edit changed nothing: one foreign file rejects the whole list instead of being
    // dropped from it.
    EXPECT_EQ(held.size(), 2u) << held.dump();
}

// A server without the files family keeps no file a request could name.
class LaboratoryWithoutFiles : public security::testsupport::SecurityStandIn {
protected:
    LaboratoryWithoutFiles() { registerLaboratoryEndpoints(server); }
};

TEST_F(LaboratoryWithoutFiles, ARequestNamingAFileIsRefusedAsUnknown) {
    signInAs(users::labAdmin);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
    // With the file endpoints registered this same file answers 403, as another's. Here no file is
    // known at all, so the answer is 400.
    const HttpResult refused =
        client.post(kRequests + "create-hybrid/", requestWithFiles({toStdString(demo_files::taskReport)}, "w-1"));
    EXPECT_EQ(refused.status, 400) << refused.body.toStdString();
    EXPECT_EQ(refused.json().value("code", ""), "FILE_NOT_FOUND") << refused.body.toStdString();
    EXPECT_EQ(client.get(kRequests + "my-requests/").body.count("Bridge"), 0);
    // Entries that name no file are only notes and pass.
    Json noted = requestWithFiles({}, "w-2");
    // The entry has neither "id" nor "uuid", so there is nothing to look up.
    noted["dynamic_form_data"]["attachments"] = Json::array({{{"original_filename", "letter.pdf"}}});
    EXPECT_EQ(client.post(kRequests + "create-hybrid/", noted).status, 201);
}

}  // namespace
}  // namespace nuvra::sandbox
