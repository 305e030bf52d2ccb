/*
 * Drives the file endpoints over HTTP, with a fresh server and client for each fixture test. The
 * client's headers stay set from one request to the next, so a test changes who is asking by
 * setting, replacing or removing them. Uploads go through the multipart helper and are mostly
 * judged by status, while downloads are also compared by bytes and headers. One plain test calls
 * sniffMediaType directly and needs no server.
 */
#include "sandbox/files/file_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/files/media_sniffer.h"
#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/tasks/task_endpoints.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

const QString& kTechnician = demo::users::technician;
// Written out again instead of shared with the endpoints, so a changed route shows up as failing
// tests.
const QString kBase = QStringLiteral("/api/v1/files/attachments/");
using Part = testsupport::FormPartSpec;

class FileEndpoints : public ::testing::Test {
protected:
    // The default body limit of 10 MiB lies well above the 5 MiB at which branding files are
    // refused, so the two limits can be tested apart. Routes are registered before the server
    // listens, and the client needs the port that listen() returns.
    explicit FileEndpoints(qint64 maxBody = 10 * 1024 * 1024) : server(settings(maxBody)) {
        registerFileEndpoints(server);
        // The demo task files are read through the demo tasks that hold them.
        registerTaskEndpoints(server);
        client.setPort(server.listen());
    }
    // Static because it runs while the server member is still being constructed.
    static SandboxServer::Settings settings(qint64 maxBody) {
        SandboxServer::Settings s = testsupport::quickSettings();
        s.maxBodyBytes = maxBody;
        return s;
    }
    // Only sets headers: withTenant = false doesn't remove a tenant that an earlier call has set.
    void signIn(bool withTenant = true) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(kTechnician).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
        if (withTenant) client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    }
    HttpResult upload(const std::vector<Part>& parts) { return testsupport::uploadForm(client, kBase, parts); }

    SandboxServer server;
    HttpClient client;
};

TEST_F(FileEndpoints, AnUploadAnswersTheBareRecordAndDownloadsBackWithItsHeaders) {
    signIn();
    const QByteArray pdf = "%PDF-1.4\nhello\n%%EOF\n";
    // The Arabic name shows that names outside ASCII survive both the JSON record and the download
    // header.
    const HttpResult created = upload({{"file", "تقرير.pdf", pdf}, {"category", {}, "tasks"}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json record = created.json();
    EXPECT_FALSE(record.contains("success"));
    const std::string uuid = record["uuid"];
    EXPECT_EQ(record["id"], uuid);
    EXPECT_EQ(record["download_url"], "/api/v1/files/attachments/" + uuid + "/download/");
    EXPECT_EQ(record["filename"], "تقرير.pdf");
    EXPECT_EQ(record["mime_type"], "application/pdf");
    EXPECT_EQ(record["size"], pdf.size());

    const HttpResult download = client.get(QString::fromStdString(record["download_url"].get<std::string>()));
    ASSERT_EQ(download.status, 200);
    EXPECT_EQ(download.body, pdf);
    EXPECT_EQ(download.header("Content-Type"), "application/pdf");
    EXPECT_EQ(download.header("X-Content-Type-Options"), "nosniff");
    // %D8%AA is the UTF-8 form of the name's first letter.
    EXPECT_TRUE(download.header("Content-Disposition").contains("filename*=UTF-8''%D8%AA"));
}

TEST_F(FileEndpoints, RefusesBadUploadsAndForeignOrMissingAccess) {
    struct Case {
        const char* name;
        std::vector<Part> parts;
        bool withTenant;
        int status;
    };
    // The last two cases differ in their category alone: without a tenant, a task file is refused
    // and a branding file is accepted.
    const std::vector<Case> cases{
        {"unknown category", {{"file", "a.png", "x"}, {"category", {}, "avatars"}}, true, 400},
        {"no category", {{"file", "a.png", "x"}}, true, 400},
        {"empty file", {{"file", "a.png", ""}, {"category", {}, "branding"}}, true, 400},
        {"no file", {{"category", {}, "branding"}}, true, 400},
        {"task file without tenant", {{"file", "a.png", "x"}, {"category", {}, "tasks"}}, false, 400},
        {"branding without tenant", {{"file", "a.png", "x"}, {"category", {}, "branding"}}, false, 201},
    };
    for (const Case& c : cases) {
        // Drops the tenant left by the previous case, or the cases without one would still send
        // it.
        client.removeHeader("X-Tenant-Id");
        signIn(c.withTenant);
        EXPECT_EQ(upload(c.parts).status, c.status) << c.name;
    }

    signIn();
    // The technician signs in properly but names the organization that owns the foreign demo file,
    // so the 403 is about the organization and not about the token.
    client.setHeader("X-Organization-Id", "6f1c2a10-0000-4000-8000-0000000000fe");
    EXPECT_EQ(upload({{"file", "a.png", "x"}, {"category", {}, "branding"}}).status, 403);

    signIn();
    // This file exists, yet it gets the same 404 as the made-up id below.
    EXPECT_EQ(client.get(kBase + demo_files::foreignFile + "/download/").status, 404);
    EXPECT_EQ(client.get(kBase + QStringLiteral("no-such-id/download/")).status, 404);
    // The counterpart: the same client does reach its own file, so the 404s above aren't the fault
    // of a failed sign-in.
    EXPECT_EQ(client.get(kBase + demo_files::taskReport + "/download/").status, 200);
    // The token alone reaches the files of the caller's own organizations only.
    client.removeHeader("X-Organization-Id");
    client.removeHeader("X-Tenant-Id");
    // The logo has no tenant and is matched by organization alone. The report also needs a
    // membership in its tenant and a task that the technician may read.
    EXPECT_EQ(client.get(kBase + demo_files::organizationLogo + "/download/").status, 200);
    EXPECT_EQ(client.get(kBase + demo_files::taskReport + "/download/").status, 200);
    EXPECT_EQ(client.get(kBase + demo_files::foreignFile + "/download/").status, 404);
    client.removeHeader("Authorization");
    // Without a token the answer is 401, not the 404 that a signed-in caller gets for a file out
    // of reach.
    EXPECT_EQ(client.get(kBase + demo_files::taskReport + "/download/").status, 401);
}

TEST_F(FileEndpoints, TaskFilesStayInTheirTenant) {
    signIn();
    // The organization header stays right, so the tenant alone has to keep the file back.
    client.setHeader("X-Tenant-Id", "6f1c2a10-0000-4000-8000-0000000000ff");
    // Either refused for the tenant or not found: never the bytes.
    EXPECT_NE(client.get(kBase + demo_files::taskImage + "/download/").status, 200);
}

TEST_F(FileEndpoints, DemoFilesAreServedWithSniffedTypes) {
    signIn();
    struct Case {
        QString uuid;
        QByteArray type;
    };
    // Covers both tenantless branding and task files, with the voice note as the one case that
    // depends on the brand inside its first box.
    for (const Case& c : {Case{demo_files::organizationLogo, "image/png"}, Case{demo_files::taskImage, "image/png"},
                          Case{demo_files::taskReport, "application/pdf"}, Case{demo_files::taskVoiceNote, "audio/mp4"}}) {
        const HttpResult result = client.get(kBase + c.uuid + "/download/");
        ASSERT_EQ(result.status, 200) << c.uuid.toStdString();
        EXPECT_EQ(result.header("Content-Type"), c.type);
        // The header shows the type stored at seeding; sniffing the received body again shows that
        // the content arrived intact enough to give the same one.
        EXPECT_EQ(sniffMediaType(result.body), c.type);
    }
}

TEST(MediaSniffer, ReadsTheContentNotTheName) {
    struct Case {
        QByteArray bytes;
        QByteArray type;
    };
    // Lengths are passed where the bytes hold zeros: the icon's signature starts with one and
    // would otherwise be an empty string. The last case has a zero byte too, which rules out text.
    const std::vector<Case> cases{
        {QByteArray("\x89PNG\r\n\x1a\nrest", 12), "image/png"},
        {QByteArray("\xff\xd8\xff\xe0", 4), "image/jpeg"},
        {"GIF89a...", "image/gif"},
        {QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16), "image/webp"},
        {QByteArray("\x00\x00\x01\x00\x01\x00", 6), "image/x-icon"},
        {"%PDF-1.7", "application/pdf"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image/svg+xml"},
        {"plain words", "text/plain"},
        {QByteArray("\x00\x01\x02\x03\xfe", 5), "application/octet-stream"},
    };
    // Printed as hex because several samples aren't readable text.
    for (const Case& c : cases) EXPECT_EQ(sniffMediaType(c.bytes), c.type) << c.bytes.toHex().toStdString();
}

TEST_F(FileEndpoints, BrandingImagesStayBelowFiveMebibytes) {
    signIn();
    // 5242880 bytes. The first upload hits the limit exactly and the second stays one byte below
    // it.
    const qint64 limit = 5 * 1024 * 1024;
    EXPECT_EQ(upload({{"file", "at-limit.png", QByteArray(limit, 'a')}, {"category", {}, "branding"}}).status, 413);
    // The content is no image and is still accepted, because the type matters only when the image
    // route serves it.
    EXPECT_EQ(upload({{"file", "below.png", QByteArray(limit - 1, 'a')}, {"category", {}, "branding"}}).status, 201);
}

// The same fixture with a body limit of 4096 bytes, far below the branding limit, so a 413 here
// can come only from the body limit.
class SmallBodyFileEndpoints : public FileEndpoints {
protected:
    SmallBodyFileEndpoints() : FileEndpoints(4096) {}
};

TEST_F(SmallBodyFileEndpoints, AnUploadOverTheBodyLimitIsRefused) {
    signIn();
    EXPECT_EQ(upload({{"file", "big.bin", QByteArray(8192, 'a')}, {"category", {}, "branding"}}).status, 413);
    // Leaves room for the multipart framing, which counts towards the body as well.
    EXPECT_EQ(upload({{"file", "small.bin", QByteArray(100, 'a')}, {"category", {}, "branding"}}).status, 201);
}

// Image views send only the token: a member of the organization sees its
// branding, as images only; anyone else gets nothing.
TEST_F(FileEndpoints, BrandingImagesAreServedToTheOrganizationsMembersOnlyAsImages) {
    signIn();
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAGUlEQVR4nGOQizrxnxLMMGrAqAGjBgwXAwC34j8fK3lOcgAAAABJRU5ErkJggg==");
    const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg'><script>alert(1)</script></svg>");
    // Uses EXPECT because ASSERT returns without a value and can't be used in a lambda that
    // returns one. A reply without an address gives an empty string, which the checks below then
    // catch.
    const auto addressOf = [&](const char* name, const QByteArray& bytes) {
        const HttpResult created = upload({{"file", name, bytes}, {"category", {}, "branding"}});
        EXPECT_EQ(created.status, 201);
        return QString::fromStdString(created.json().value("download_url", ""));
    };
    const QString image = addressOf("logo.png", png);
    const QString vector = addressOf("logo.svg", svg);
    // Named like an image but holding text: the upload succeeds and the image route refuses it.
    const QString text = addressOf("notes.png", QByteArray("plain text"));
    ASSERT_TRUE(image.startsWith(QLatin1String("/api/v1/files/branding/")));
    client.removeHeader("X-Organization-Id");
    client.removeHeader("X-Tenant-Id");
    const HttpResult shown = client.get(image);
    EXPECT_EQ(shown.status, 200);
    EXPECT_EQ(shown.body, png);
    EXPECT_EQ(shown.header("content-type"), "image/png");
    EXPECT_EQ(shown.header("x-content-type-options"), "nosniff");
    const HttpResult drawing = client.get(vector);
    EXPECT_EQ(drawing.status, 200);
    // The SVG holds a script, so it must arrive as a download and not as a page to render.
    EXPECT_TRUE(drawing.header("content-disposition").startsWith("attachment"));
    EXPECT_EQ(client.get(text).status, 404);

    // A valid account that this test adds to no organization: its token is accepted, but no
    // membership leads to the images.
    const UserAccount outsider = server.users().createUser(
        UserAccount{QString(), QStringLiteral("outsider@example.org"), QStringLiteral("outsider"), QStringLiteral("Outsider")},
        QStringLiteral("a long passphrase 1"));
    client.setHeader("Authorization", "Bearer " + server.mintAccessToken(outsider.id).toUtf8());
    EXPECT_EQ(client.get(image).status, 404);
    // The seeded logo is refused in the same way as the uploaded one.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/files/branding/%1/").arg(demo_files::organizationLogo)).status, 404);
    client.removeHeader("Authorization");
    EXPECT_EQ(client.get(image).status, 401);
}

}  // namespace
}  // namespace nuvra::sandbox
