/*
 * Drives the support routes over HTTP and checks what clients get back. The base fixture starts a
 * server with the identity, enterprise and support endpoints and a clock the tests move by hand;
 * one client is signed in as a technician and another has no token. The administration fixture
 * adds a third client whose account can be switched, so a test can file a ticket as one person and
 * handle it as another. The seeded demo tickets are present throughout, which is why several tests
 * compare against counts or lists taken beforehand.
 */
#include "sandbox/support/support_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_endpoint_test.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::FormPartSpec;
using testsupport::HttpClient;
using testsupport::uploadForm;

const QString& kTechnician = demo::users::technician;
// Real picture bytes, because a ".png" with other content is refused.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAGUlEQVR4nGOQizrxnxLMMGrAqAGjBgwXAwC34j8fK3lOcgAAAABJRU5ErkJggg==");

class SupportStandIn : public testsupport::EndpointStandIn {
protected:
    // The start date fixes the year in the ticket numbers, and the settings parameter lets a
    // derived fixture change the server before it starts.
    explicit SupportStandIn(const SandboxServer::Settings& settings = testsupport::quickSettings())
        : EndpointStandIn({{registerIdentityEndpoints, registerEnterpriseEndpoints, registerSupportEndpoints},
                           testsupport::ScopeHeaders::none,
                           settings,
                           QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC)}) {
        // Talks to the same server as the signed-in client, so a difference between their answers
        // comes from the token.
        anonymous.setPort(port);
        signInAs(kTechnician);
    }

    // Tests replace fields by position: 0 is the type, 1 the severity and 5 the client facts. New
    // fields belong at the end, or those tests change the wrong one.
    static std::vector<FormPartSpec> ticketForm(QByteArray title = "Export fails",
                                                QByteArray description = "The export button does nothing") {
        return {{"ticket_type", {}, "SUGGESTION"},
                {"severity", {}, "HIGH"},
                {"title", {}, title},
                {"description", {}, description},
                {"page_route", {}, "Mobile / Desktop"},
                {"client_meta", {}, R"({"platform":"linux","facility_id":"not-mine","user_id":"someone-else"})"}};
    }
    static std::vector<FormPartSpec> validForm() { return ticketForm(); }

    HttpClient anonymous;  // no token
};

TEST_F(SupportStandIn, ATicketTakesTheReporterFromTheTokenAndKeepsTheClientFactsAsSent) {
    auto form = validForm();
    form.push_back({"attachments", "shot.png", kPng});
    form.push_back({"attachments", "../../etc/passwd.pdf", "%PDF-1.4 plain words"});
    // A second attempt to name the reporter, this time as a form field of its own; the ticket must
    // still belong to the technician.
    form.push_back({"user_id", {}, "someone-else"});
    const auto answer = uploadForm(client, support::ticketsPath, form);
    ASSERT_EQ(answer.status, 201) << answer.body.toStdString();
    const Json ticket = answer.json();
    // The count starts at 1 although demo tickets exist, since those are dated 2025 and this one
    // 2026.
    EXPECT_EQ(ticket["ticket_number"], "SUP-2026-0001");
    EXPECT_EQ(ticket["ticket_type"], "SUGGESTION");
    EXPECT_EQ(ticket["severity_label"], "مهم");
    EXPECT_EQ(ticket["status"], "PENDING");
    EXPECT_EQ(ticket["user_id"], kTechnician.toStdString());
    EXPECT_EQ(ticket["user_email"], "lab.technician@demo.nuvra.local");
    EXPECT_FALSE(ticket["user_display_name"].get<std::string>().empty());
    EXPECT_EQ(ticket["page_route"], "Mobile / Desktop");
    // The keys are not in alphabetical order, so comparing the dumped text also shows that their
    // order survives.
    EXPECT_EQ(ticket["client_meta"].dump(), R"({"platform":"linux","facility_id":"not-mine","user_id":"someone-else"})");
    ASSERT_EQ(ticket["attachments"].size(), 2u);
    const Json& image = ticket["attachments"][0];
    EXPECT_EQ(image["file_name"], "shot.png");
    EXPECT_EQ(image["file_size"], kPng.size());
    EXPECT_EQ(image["content_type"], "image/png");
    EXPECT_EQ(ticket["attachments"][1]["content_type"], "application/pdf");
    EXPECT_EQ(ticket["attachments"][1]["file_name"], "../../etc/passwd.pdf") << "the name is shown, never used as a path";

    // Fetched without a token: the address alone must be enough.
    const auto bytes = anonymous.get(toQString(image["view_url"].get<std::string>()));
    EXPECT_EQ(bytes.status, 200);
    EXPECT_EQ(bytes.body, kPng);
    EXPECT_EQ(bytes.header("content-type"), QByteArray("image/png"));
    EXPECT_TRUE(bytes.header("content-disposition").isEmpty());
    // The signature covers only the id and the expiry, so adding a parameter leaves the address
    // valid and merely changes how the file is offered.
    const auto download = anonymous.get(toQString(image["view_url"].get<std::string>()) + QStringLiteral("&download=1"));
    EXPECT_TRUE(download.header("content-disposition").startsWith("attachment"))
        << download.header("content-disposition").toStdString();

    EXPECT_EQ(uploadForm(client, support::ticketsPath, validForm()).json()["ticket_number"], "SUP-2026-0002");
}

TEST_F(SupportStandIn, ViewAddressesHoldOnlyWithTheirSignatureAndUntilTheyExpire) {
    auto form = validForm();
    form.push_back({"attachments", "shot.png", kPng});
    const Json ticket = uploadForm(client, support::ticketsPath, form).json();
    const QUrl address(toQString(ticket["attachments"][0]["view_url"].get<std::string>()));
    const QUrlQuery query(address);
    const QString path = address.path();
    const QString expires = query.queryItemValue(QStringLiteral("expires"));
    const QString signature = query.queryItemValue(QStringLiteral("signature"));
    QString otherSignature = signature;
    // Swaps one hex digit for another, so the signature keeps its length and alphabet and fails on
    // its value alone.
    otherSignature[0] = otherSignature[0] == u'a' ? u'b' : u'a';
    struct Row {
        QString pathAndQuery;
        int status;
    };
    // The first row is the address as handed out; the others each drop or change one signed part.
    // Moving the expiry an hour ahead or using another id under the old signature must fail, as
    // both are part of the signed text.
    const std::vector<Row> rows = {
        {path + QStringLiteral("?expires=") + expires + QStringLiteral("&signature=") + signature, 200},
        {path, 403},
        {path + QStringLiteral("?expires=") + expires + QStringLiteral("&signature=") + otherSignature, 403},
        {path + QStringLiteral("?expires=") + QString::number(expires.toLongLong() + 3600) + QStringLiteral("&signature=") +
             signature,
         403},
        {QStringLiteral("/api/v1/support/attachments/other-id/content/?expires=") + expires + QStringLiteral("&signature=") +
             signature,
         403},
    };
    // This client carries the technician's token, so the refusals also show that being signed in
    // does not replace the signature.
    for (const Row& row : rows) EXPECT_EQ(client.get(row.pathAndQuery).status, row.status) << row.pathAndQuery.toStdString();
    // One second short of 15 minutes, at 899, the address still opens; two seconds more make 901,
    // past a lifetime of 900.
    now = now.addSecs(15 * 60 - 1);
    EXPECT_EQ(client.get(rows[0].pathAndQuery).status, 200);
    now = now.addSecs(2);
    EXPECT_EQ(client.get(rows[0].pathAndQuery).status, 403) << "expired";
}

TEST_F(SupportStandIn, BadTicketsAreRefusedWithTheirReason) {
    struct Row {
        const char* name;
        std::vector<FormPartSpec> form;
        int status;
    };
    auto badType = validForm();
    badType[0].data = "COMPLAINT";
    auto badSeverity = validForm();
    badSeverity[1].data = "URGENT";
    auto badMeta = validForm();
    // Valid JSON, but a list where an object is required.
    badMeta[5].data = "[1, 2]";
    auto tooMany = validForm();
    // These names have no extension and would be refused for their type with 415. The expected 413
    // therefore shows that the number of files is checked first.
    for (int i = 0; i < support::maxAttachments + 1; ++i) tooMany.push_back({"attachments", "f" + QByteArray::number(i), "x"});
    auto justEnough = validForm();
    // Exactly the limit, with acceptable names and content, so that the count is the only thing on
    // trial.
    for (int i = 0; i < support::maxAttachments; ++i)
        justEnough.push_back({"attachments", "f" + QByteArray::number(i) + ".pdf", "%PDF-1.4"});
    auto lowerCase = validForm();
    lowerCase[0].data = "suggestion";
    // Lengths count after trimming: "  abc  " has 7 characters but only 3 that matter, one below
    // the minimum of 4. The description rows do the same around 10.
    const auto title3 = ticketForm("  abc  ");
    const auto title4 = ticketForm("  abcd  ");
    const auto description9 = ticketForm("Export", " 123456789 ");
    const auto description10 = ticketForm("Export", " 1234567890 ");
    const std::vector<Row> rows = {
        {"type", badType, 400},
        {"type in lower case", lowerCase, 400},
        {"severity", badSeverity, 400},
        {"client_meta", badMeta, 400},
        {"eleven files", tooMany, 413},
        {"ten files", justEnough, 201},
        {"title of 3", title3, 400},
        {"title of 4", title4, 201},
        {"description of 9", description9, 400},
        {"description of 10", description10, 201},
    };
    for (const Row& row : rows) EXPECT_EQ(uploadForm(client, support::ticketsPath, row.form).status, row.status) << row.name;

    // The form is the valid one, so the missing token is the only reason left for the refusal.
    EXPECT_EQ(uploadForm(anonymous, support::ticketsPath, validForm()).status, 401);
}

TEST_F(SupportStandIn, FilesOutsideTheAllowedTypesAreRefusedWithTheirNameAndVoiceNotesAreAudio) {
    struct Row {
        const char* name;
        QByteArray fileName;
        QByteArray bytes;
        int status;
        // For an accepted file this is the content type expected both in the ticket and when the
        // file is fetched.
        const char* stored;
    };
    // The length is given because the data starts with zero bytes, at which a plain literal would
    // end. The literal is split so that the "f" of "ftyp" is not read as another digit of the
    // escape before it.
    const QByteArray mp4 = QByteArray(
                               "\x00\x00\x00\x18"
                               "ftypisom",
                               12) +
                           QByteArray(20, '\0');
    const QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
    // Literals written straight into a row end at their first zero byte, so "MZ\x90\x00" sends
    // three bytes, still enough to tell it from the named type. The two arrays above carry their
    // zeros along.
    const Row rows[] = {
        {"a program", "setup.exe", "MZ\x90\x00", 415, ""},
        {"a web page", "page.html", "<html></html>", 415, ""},
        {"a program named as a picture", "shot.png", "MZ\x90\x00", 415, "png"},
        {"a JPEG named as a PNG", "screen.png", jpeg, 415, "png"},
        {"a program named as an mp3", "song.mp3", "MZ\x90\x00\x03\x00\x00\x00", 415, "mp3"},
        {"a web page named as a voice note", "note.m4a", "<html></html>", 415, "m4a"},
        {"no extension", "README", "words", 415, ""},
        {"a picture in capitals", "SHOT.PNG", kPng, 201, "image/png"},
        {"a recorded voice note", "voice_note_1766222100000.m4a", mp4, 201, "audio/mp4"},
        {"an mp3", "note.mp3", "ID3\x04\x00", 201, "audio/mpeg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto form = validForm();
        form.push_back({"attachments", row.fileName, row.bytes});
        const auto answer = uploadForm(client, support::ticketsPath, form);
        // Stops the test at the first wrong status, as the checks below read fields that exist
        // only in the expected kind of answer.
        ASSERT_EQ(answer.status, row.status) << answer.body.toStdString();
        const Json body = answer.json();
        if (row.status != 201) {
            // Both kinds of refusal name the file, so a person who sent several can tell which one
            // was turned down.
            EXPECT_EQ(body["details"]["file_name"], row.fileName.toStdString());
            // An allowed name over other content is named as such; `stored` holds the extension named.
            if (*row.stored != '\0') {
                EXPECT_EQ(body["code"], "FILE_CONTENT_MISMATCH");
                EXPECT_EQ(body["message"], "The content of " + row.fileName.toStdString() + " is not a " + row.stored + " file.");
                continue;
            }
            EXPECT_EQ(body["code"], "UNSUPPORTED_FILE_TYPE");
            // Spells out allowedExtensions in its order; a change to that list has to be made here
            // too.
            EXPECT_EQ(body["message"], "The file " + row.fileName.toStdString() +
                                           " is not of an allowed type (png, jpg, jpeg, webp, pdf, mp3, m4a, wav, webm).");
            continue;
        }
        const Json& file = body["attachments"][0];
        EXPECT_EQ(file["content_type"], row.stored);
        EXPECT_EQ(anonymous.get(toQString(file["view_url"].get<std::string>())).header("content-type"), QByteArray(row.stored));
    }
}

// Addresses signed for five seconds, as the stand-in's setting asks.
class ShortLivedAddresses : public SupportStandIn {
protected:
    // fiveSeconds runs before the base class exists, so it has to be static and use no member.
    ShortLivedAddresses() : SupportStandIn(fiveSeconds()) {}
    static SandboxServer::Settings fiveSeconds() {
        auto settings = testsupport::quickSettings();
        settings.attachmentUrlSeconds = 5;
        return settings;
    }
};

TEST_F(ShortLivedAddresses, TheSigningLifetimeIsTheServersSetting) {
    auto form = validForm();
    form.push_back({"attachments", "shot.png", kPng});
    const Json ticket = uploadForm(client, support::ticketsPath, form).json();
    const QString view = toQString(ticket["attachments"][0]["view_url"].get<std::string>());
    // At exactly 5 seconds the clock equals the expiry and the address holds; the sixth second is
    // past it.
    now = now.addSecs(5);
    EXPECT_EQ(anonymous.get(view).status, 200);
    now = now.addSecs(1);
    EXPECT_EQ(anonymous.get(view).status, 403);
}

// The desk's calls, as the platform administrator unless told otherwise.
class SupportAdministration : public SupportStandIn {
protected:
    // Starts as the platform administrator, while the inherited client stays the technician who
    // files the tickets.
    SupportAdministration() { actAs(enterprise::platformAdminId); }

    // Takes a freshly minted token instead of signing in, so a test can change accounts midway
    // without a password.
    void actAs(const QString& userId) {
        admin.setPort(port);
        admin.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        admin.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }

    // Files as the technician, whoever the desk's client currently is. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    Json file(const QByteArray& title, const char* type = "SUGGESTION") {
        auto form = ticketForm(title);
        form[0].data = type;
        const auto answer = uploadForm(client, support::ticketsPath, form);
        EXPECT_EQ(answer.status, 201) << answer.body.toStdString();
        return answer.json();
    }

    // The query is appended as it stands, so it must bring its own "?" and percent-encoding.
    // Titles keep the order of the answer, which the sorting checks depend on.
    QStringList titlesOf(const QString& query) {
        const auto answer = admin.get(support::adminTicketsPath + query);
        EXPECT_EQ(answer.status, 200) << query.toStdString() << " " << answer.body.toStdString();
        QStringList titles;
        for (const Json& ticket : answer.json()) titles.append(toQString(ticket["title"].get<std::string>()));
        return titles;
    }

    HttpClient admin;
};

const QString& kAdmin = demo::users::admin;

TEST_F(SupportAdministration, OnlyThePlatformAdministratorReachesTheDeskAndOnlyItIsASuperuser) {
    const Json ticket = file("Export fails");
    const QString one = support::adminTicketsPath + toQString(ticket["id"].get<std::string>()) + u'/';
    struct Who {
        const char* name;
        QString userId;
        int status;
        bool superuser;
    };
    const Who rows[] = {{"platform administrator", enterprise::platformAdminId, 200, true},
                        {"organization administrator", kAdmin, 403, false},
                        {"technician", kTechnician, 403, false}};
    for (const Who& who : rows) {
        actAs(who.userId);
        EXPECT_EQ(admin.get(support::adminTicketsPath).status, who.status) << who.name;
        EXPECT_EQ(admin.get(support::adminStatsPath).status, who.status) << who.name;
        EXPECT_EQ(admin.patch(one, Json{{"admin_notes", "seen"}}).status, who.status) << who.name;
        // The same token is also tried on the identity context, so the superuser flag shown to the
        // client must agree with what the desk allows.
        const Json context = admin.get(QStringLiteral("/api/v1/identity/context/")).json();
        EXPECT_EQ(context["runtime_context"]["identity"]["is_superuser"], who.superuser) << who.name << " " << context.dump();
    }
    // Deletion is tried after the loop, since a successful one inside it would take the ticket
    // away from the later rows. The refused attempt comes first, and the administrator's 204 then
    // proves that the ticket was still there.
    actAs(kTechnician);
    EXPECT_EQ(admin.del(one).status, 403);
    actAs(enterprise::platformAdminId);
    EXPECT_EQ(admin.del(one).status, 204) << "the refused deletion left the ticket in place";
}

TEST_F(SupportAdministration, TheListFiltersAndSearchesEveryTicketNewestFirst) {
    // Taken before anything is filed, so the unfiltered count can be stated as the demo tickets
    // plus 3.
    const QStringList demo = titlesOf({});
    ASSERT_FALSE(demo.isEmpty()) << "demo tickets";
    file("Older suggestion");
    // A minute between tickets gives each its own creation time; with equal times the order would
    // prove nothing.
    now = now.addSecs(60);
    const Json bug = file("Newer 100% bug_report", "BUG");
    now = now.addSecs(60);
    file("Newest inquiry", "INQUIRY");
    const QString number = toQString(bug["ticket_number"].get<std::string>());
    struct Row {
        QString query;
        QStringList titles;  // the first ones, in order
        int count;
    };
    // A count of -1 leaves the number open where demo tickets may match as well. "%" and "_" must
    // be searched as plain characters: as SQL wildcards, "_" would match any ticket and "0%%"
    // would match the 100% title, yet they are expected to find 1 and 0. The last row holds a
    // quote and "OR 1=1", which as plain text occurs in no ticket.
    const Row rows[] = {
        {{}, {"Newest inquiry", "Newer 100% bug_report", "Older suggestion"}, int(demo.size()) + 3},
        {QStringLiteral("?search=") + number, {"Newer 100% bug_report"}, 1},
        {QStringLiteral("?search=100%25"), {"Newer 100% bug_report"}, 1},
        {QStringLiteral("?search=%25"), {"Newer 100% bug_report"}, 1},
        {QStringLiteral("?search=0%25%25"), {}, 0},
        {QStringLiteral("?search=_"), {"Newer 100% bug_report"}, 1},
        {QStringLiteral("?search=LAB.TECHNICIAN%40demo"), {"Newest inquiry", "Newer 100% bug_report", "Older suggestion"}, -1},
        {QStringLiteral("?type=BUG&search=newer"), {"Newer 100% bug_report"}, 1},
        {QStringLiteral("?type=INQUIRY&status=PENDING"), {"Newest inquiry"}, -1},
        {QStringLiteral("?status=RESOLVED&type=SUGGESTION&search=Older"), {}, 0},
        {QStringLiteral("?search=')%20OR%201=1%20--"), {}, 0},
    };
    for (const Row& row : rows) {
        const QStringList titles = titlesOf(row.query);
        if (row.count >= 0) {
            EXPECT_EQ(titles.size(), row.count) << row.query.toStdString();
        }
        // Compares only as many leading titles as the row names; with none named, the count alone
        // decides.
        EXPECT_EQ(titles.mid(0, row.titles.size()), row.titles) << row.query.toStdString();
    }
    for (const QString& title : titlesOf(QStringLiteral("?status=PENDING&type=INQUIRY"))) {
        EXPECT_FALSE(title.startsWith(QStringLiteral("Older"))) << title.toStdString();
    }
}

TEST_F(SupportAdministration, StatsCountEveryTicketAndFollowChanges) {
    const Json before = admin.get(support::adminStatsPath).json();
    for (const char* key : {"total", "pending", "in_progress", "resolved", "rejected", "bugs", "suggestions"}) {
        EXPECT_GT(before[key].get<int>(), 0) << key << ": the demo tickets cover every status and type";
    }
    // Each ticket has one status, so the four counts add up to the total: 2 + 1 + 1 + 1 = 5 for
    // the seeded table. Bugs and suggestions make only 4, because the inquiry is in neither.
    EXPECT_EQ(before["total"], before["pending"].get<int>() + before["in_progress"].get<int>() + before["resolved"].get<int>() +
                                   before["rejected"].get<int>());
    const Json bug = file("Something broke", "BUG");
    const QString one = support::adminTicketsPath + toQString(bug["id"].get<std::string>()) + u'/';
    ASSERT_EQ(admin.patch(one, Json{{"status", "RESOLVED"}}).status, 200);
    const Json after = admin.get(support::adminStatsPath).json();
    EXPECT_EQ(after["total"], before["total"].get<int>() + 1);
    EXPECT_EQ(after["bugs"], before["bugs"].get<int>() + 1);
    EXPECT_EQ(after["resolved"], before["resolved"].get<int>() + 1);
    // The new ticket began as PENDING and left that state with the patch, so this count is back
    // where it was.
    EXPECT_EQ(after["pending"], before["pending"]);
    ASSERT_EQ(admin.del(one).status, 204);
    // Compares the complete answer, so a count left behind by the deleted ticket would show up.
    EXPECT_EQ(admin.get(support::adminStatsPath).json(), before);
}

TEST_F(SupportAdministration, UpdatesChangeOnlyWhatTheySendAndRefuseUnknownStatuses) {
    const Json ticket = file("Export fails");
    const QString one = support::adminTicketsPath + toQString(ticket["id"].get<std::string>()) + u'/';
    // Without this step the update would carry the creation time, and the check on updated_at
    // could not tell the two apart.
    now = now.addSecs(60);
    const Json moved = admin.patch(one, Json{{"status", "IN_PROGRESS"}}).json();
    EXPECT_EQ(moved["status"], "IN_PROGRESS");
    EXPECT_EQ(moved["status_label"], "قيد المتابعة");
    EXPECT_EQ(moved["admin_notes"], "");
    EXPECT_TRUE(moved["resolved_at"].is_null());
    EXPECT_NE(moved["updated_at"], ticket["updated_at"]);
    // Only the note is sent, and the status set before must survive it. The outer spaces stay,
    // unlike those of a title, whose length is judged after trimming.
    const Json noted = admin.patch(one, Json{{"admin_notes", "  fix in 2.1  "}}).json();
    EXPECT_EQ(noted["admin_notes"], "  fix in 2.1  ") << "kept as sent";
    EXPECT_EQ(noted["status"], "IN_PROGRESS");
    const Json resolved = admin.patch(one, Json{{"status", "RESOLVED"}}).json();
    EXPECT_FALSE(resolved["resolved_at"].is_null());
    EXPECT_EQ(resolved["admin_notes"], "  fix in 2.1  ");
    // An empty note is a value to store and clears the old one, while leaving the key out keeps
    // it.
    EXPECT_EQ(admin.patch(one, Json{{"admin_notes", ""}}).json()["admin_notes"], "");

    struct Row {
        Json body;
        int status;
    };
    // Covers an unknown status, a known one in the wrong case, a null, a note that is a number,
    // and a body that is no object.
    const Row rows[] = {{Json{{"status", "CLOSED"}}, 400},
                        {Json{{"status", "resolved"}}, 400},
                        {Json{{"status", nullptr}}, 400},
                        {Json{{"admin_notes", 5}}, 400},
                        {Json::array(), 400}};
    for (const Row& row : rows) EXPECT_EQ(admin.patch(one, row.body).status, row.status) << row.body.dump();
    // Reads the ticket back through the list, as the answers to the refused updates say nothing
    // about what is stored.
    const Json found =
        admin.get(support::adminTicketsPath + QStringLiteral("?search=") + toQString(ticket["ticket_number"].get<std::string>()))
            .json();
    ASSERT_EQ(found.size(), 1u);
    const Json& stored = found[0];
    EXPECT_EQ(stored["status"], "RESOLVED") << "refused updates changed nothing";
    // The body is valid here, so the 404 can only come from the id.
    EXPECT_EQ(admin.patch(support::adminTicketsPath + QStringLiteral("unknown/"), Json{{"status", "PENDING"}}).status, 404);
}

TEST_F(SupportAdministration, DeletingATicketTakesItsFilesWithIt) {
    auto form = validForm();
    form.push_back({"attachments", "shot.png", kPng});
    const Json ticket = uploadForm(client, support::ticketsPath, form).json();
    const QString view = toQString(ticket["attachments"][0]["view_url"].get<std::string>());
    // Shows that the address works beforehand; otherwise the 404 after the deletion would prove
    // little.
    ASSERT_EQ(anonymous.get(view).status, 200);
    const QString one = support::adminTicketsPath + toQString(ticket["id"].get<std::string>()) + u'/';
    const auto deleted = admin.del(one);
    EXPECT_EQ(deleted.status, 204);
    EXPECT_TRUE(deleted.body.isEmpty());
    // The clock has not moved and the signature still fits, so the answer is 404 for a missing
    // file and not 403 for a bad address.
    EXPECT_EQ(anonymous.get(view).status, 404) << "the signed address outlives the file";
    EXPECT_EQ(admin.del(one).status, 404);
    EXPECT_FALSE(titlesOf({}).contains(QStringLiteral("Export fails")));
}

TEST_F(SupportAdministration, TheDemoTicketsComeFromSeveralAccountsAndOneCarriesThreeKindsOfFile) {
    const Json tickets = admin.get(support::adminTicketsPath).json();
    QStringList reporters, statuses, types;
    // Points into the list read above, which must therefore stay alive and unchanged until the
    // files have been fetched.
    const Json* withFiles = nullptr;
    for (const Json& ticket : tickets) {
        reporters.append(toQString(ticket["user_email"].get<std::string>()));
        statuses.append(toQString(ticket["status"].get<std::string>()));
        types.append(toQString(ticket["ticket_type"].get<std::string>()));
        if (!ticket["attachments"].empty()) withFiles = &ticket;
    }
    reporters.removeDuplicates();
    // The seeded rows name five different reporters; asking for three leaves room to change the
    // table.
    EXPECT_GE(reporters.size(), 3);
    for (const char* status : {"PENDING", "IN_PROGRESS", "RESOLVED", "REJECTED"}) EXPECT_TRUE(statuses.contains(status));
    for (const char* type : {"BUG", "SUGGESTION", "INQUIRY"}) EXPECT_TRUE(types.contains(type));
    ASSERT_NE(withFiles, nullptr);
    QStringList served;
    for (const Json& file : (*withFiles)["attachments"]) {
        const auto bytes = anonymous.get(toQString(file["view_url"].get<std::string>()));
        EXPECT_EQ(bytes.status, 200);
        // The size stated in the ticket must be that of the bytes served, which also covers the
        // computed WAVE file.
        EXPECT_EQ(bytes.body.size(), file["file_size"].get<int>());
        served.append(QString::fromLatin1(bytes.header("content-type")));
    }
    // The order is the one in which the seeding attaches the files, so rearranging them there
    // breaks this check.
    EXPECT_EQ(served, (QStringList{"image/png", "application/pdf", "audio/wav"}));
}

}  // namespace
}  // namespace nuvra::sandbox
