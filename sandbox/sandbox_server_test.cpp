/*
 * Drives a SandboxServer over real HTTP on a loopback port and also looks straight into its stores
 * to see what a request left behind. A test takes quickSettings(), changes them where needed
 * before the server is built, adds its routes, then calls listen() and points an HttpClient at the
 * port it gives. Tests that write share the notes collection from notesRoute() and serveNotes(),
 * and get their bearer token from mintAccessToken() instead of a sign-in request. Refused writes
 * are judged by the reply and by the record count afterwards.
 */
#include "sandbox/sandbox_server.h"

#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_test_support.h"

#include <QNetworkInterface>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

// A notes collection of the signed-in user's own, for the tests that write.
CollectionRoute notesRoute() {
    // Returned by value, so a test can still add hooks such as beforeSave before it passes the
    // route to serveNotes(). The path has to stay below the prefix declared there.
    CollectionRoute notes;
    notes.collection = QStringLiteral("test_notes");
    notes.path = QStringLiteral("/api/v1/test/notes/");
    notes.scope = ScopeRule::userOnly();
    return notes;
}

void serveNotes(SandboxServer& server, const CollectionRoute& notes) {
    // The access rule for the prefix is what turns a request without a valid token into a 401;
    // TokensCanBeRevoked relies on it.
    server.routes().declare(QStringLiteral("/api/v1/test/"), AccessRule::signedIn());
    server.routes().addCollection(notes);
}

TEST(SandboxServer, HealthAnswersInTheEnvelope) {
    SandboxServer server(testsupport::quickSettings());
    HttpClient client(server.listen());
    const HttpResult r = client.send("GET", QStringLiteral("/api/v1/health/"), {}, {}, {{"X-Correlation-ID", "req-1a2b3c4d"}});
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("X-Correlation-ID"), "req-1a2b3c4d");
    const Json body = r.json();
    ASSERT_TRUE(body.is_object());
    std::vector<std::string> keys;
    for (const auto& item : body.items()) keys.push_back(item.key());
    // The order counts as well as the names: sorted keys would read data, status, success, so this
    // also pins the order in which the envelope is written.
    EXPECT_EQ(keys, (std::vector<std::string>{"success", "status", "data"}));
    EXPECT_EQ(body["success"], true);
    EXPECT_EQ(body["status"], "SUCCESS");
    EXPECT_EQ(body["data"]["status"], "UP");
    // A known path with the wrong method is a 405, not the 404 of an unknown path.
    EXPECT_EQ(client.send("POST", QStringLiteral("/api/v1/health/"), "{}").status, 405);
}

TEST(SandboxServer, UnknownEndpointsGetTheErrorBody) {
    SandboxServer server(testsupport::quickSettings());
    HttpClient client(server.listen());
    // The third path extends a real endpoint, which shows that the health route does not match as
    // a prefix.
    for (const char* path : {"/api/v1/nothing/", "/", "/api/v1/health/extra/", "/i18n/unified/manifest.json"}) {
        const HttpResult r = client.get(QLatin1String(path));
        EXPECT_EQ(r.status, 404) << path;
        const Json body = r.json();
        EXPECT_EQ(body["code"], "NOT_FOUND");
        EXPECT_TRUE(body["message"].is_string());
        EXPECT_TRUE(body["details"].is_object());
    }
}

TEST(SandboxServer, OversizedBodiesAre413AndWriteNothing) {
    SandboxServer::Settings settings = testsupport::quickSettings();
    settings.maxBodyBytes = 1024;
    SandboxServer server(settings);
    CollectionRoute notes = notesRoute();
    serveNotes(server, notes);
    HttpClient client(server.listen());
    client.setHeader("Authorization", "Bearer " + server.mintAccessToken("6f1c2a10-0000-4000-8000-000000001001").toUtf8());

    // The JSON around the text takes 11 bytes, so this body is 1111 bytes and over the limit of
    // 1024. The later one with 900 characters is 911 bytes and passes.
    const Json big = Json{{"text", std::string(1100, 'x')}};
    const HttpResult refused = client.post(notes.path, big);
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(refused.json()["code"], "PAYLOAD_TOO_LARGE");
    EXPECT_EQ(refused.json()["details"]["max_bytes"], 1024);
    EXPECT_EQ(client.get(notes.path).json()["data"]["count"], 0);
    // The same client and route accept a smaller body, so the count of 0 above comes from the
    // refusal and not from a route that cannot store.
    EXPECT_EQ(client.post(notes.path, Json{{"text", std::string(900, 'x')}}).status, 201);
    EXPECT_EQ(client.get(notes.path).json()["data"]["count"], 1);
}

// Copying or printing a document recurses per level: a deeply nested body is
// refused up front instead of overflowing the server's stack.
TEST(SandboxServer, DeeplyNestedBodiesAre400AndWriteNothing) {
    SandboxServer server(testsupport::quickSettings());
    CollectionRoute notes = notesRoute();
    serveNotes(server, notes);
    HttpClient client(server.listen());
    client.setHeader("Authorization", "Bearer " + server.mintAccessToken("6f1c2a10-0000-4000-8000-000000001001").toUtf8());

    const int depth = 200000;
    // Built as bytes because printing such a Json here would itself recurse 200000 levels. The
    // body is about 400 kB, far below the default limit of 10 MiB, so the refusal comes from the
    // nesting and not from the size.
    const QByteArray deep = "{\"text\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
    const HttpResult refused = client.send("POST", notes.path, deep);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.json()["code"], "INVALID_JSON");
    EXPECT_EQ(client.get(notes.path).json()["data"]["count"], 0);
    // Brackets inside texts are not nesting.
    const Json bracketText = Json{{"text", std::string(depth, '[')}};
    EXPECT_EQ(client.post(notes.path, bracketText).status, 201);
    EXPECT_EQ(client.get(notes.path).json()["data"]["count"], 1);
}

TEST(SandboxServer, FailedWritesRollBack) {
    SandboxServer server(testsupport::quickSettings());
    CollectionRoute notes = notesRoute();
    // Stores a side record, then refuses: the side record must not survive.
    notes.beforeSave = [&server](Json& doc, const ResourceRow*, const Caller&, CollectionRoute::Write) {
        // The insert runs inside the transaction of the request that triggered the hook. The
        // ApiError thrown below must therefore undo it together with the note.
        ResourceRow side;
        side.collection = QStringLiteral("test_side");
        side.document = doc;
        server.resources().insert(side);
        if (doc.value("refuse", false)) throw ApiError(422, QStringLiteral("REFUSED"), QStringLiteral("Refused."));
    };
    serveNotes(server, notes);
    HttpClient client(server.listen());
    client.setHeader("Authorization", "Bearer " + server.mintAccessToken("6f1c2a10-0000-4000-8000-000000001001").toUtf8());

    EXPECT_EQ(client.post(notes.path, Json{{"refuse", true}}).status, 422);
    ListQuery side;
    side.collection = QStringLiteral("test_side");
    // Reads the store directly, since the side collection has no route.
    EXPECT_EQ(server.resources().list(side).total, 0);
    EXPECT_EQ(client.post(notes.path, Json{{"refuse", false}}).status, 201);
    // The accepted write does leave a side record. This proves that the hook ran and stores, so
    // the 0 above is a rollback.
    EXPECT_EQ(server.resources().list(side).total, 1);
}

TEST(SandboxServer, SeedsTheDemoDirectoryOnce) {
    // A database file is needed here because an in-memory one would vanish with its server. Each
    // block below destroys its server before the next one opens the same file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SandboxServer::Settings settings = testsupport::quickSettings();
    settings.databasePath = dir.filePath(QStringLiteral("sandbox.sqlite"));
    {
        SandboxServer server(settings);
        const auto admin = server.users().checkPassword(demo::adminEmail, settings.demoPassword);
        ASSERT_TRUE(admin);
        EXPECT_FALSE(server.users().checkPassword(demo::adminEmail, QStringLiteral("wrong")));
        const auto memberships = server.users().memberships(admin->id);
        ASSERT_EQ(memberships.size(), 1u);
        EXPECT_EQ(memberships[0].roleCode, "ORG_ADMIN");
        // The administrator belongs to the organization as a whole, so the membership names no
        // facility.
        EXPECT_TRUE(memberships[0].facilityId.isEmpty());

        QStringList roles;
        for (const DemoAccount& a : demoAccounts()) {
            const auto user = server.users().checkPassword(a.email, settings.demoPassword);
            // An assertion rather than an expectation, because the next line dereferences the
            // user.
            ASSERT_TRUE(user) << a.email.toStdString();
            roles.append(server.users().memberships(user->id).at(0).roleCode);
        }
        // The set drops duplicates, so equal sizes mean that no two demo accounts share a role.
        EXPECT_EQ(roles.size(), QSet<QString>(roles.begin(), roles.end()).size());  // one user per role

        const auto lab = server.resources().find(QLatin1String(facilitiesCollection), demo::laboratoryFacilityId, {});
        const auto edu = server.resources().find(QLatin1String(facilitiesCollection), demo::educationFacilityId, {});
        ASSERT_TRUE(lab && edu);
        EXPECT_EQ(lab->document["facility_type"], "LABORATORY");
        EXPECT_EQ(edu->document["facility_type"], "EDUCATION_DEPARTMENT");
        EXPECT_EQ(lab->organization, demo::organizationId);

        // Passwords are stored only as salted hashes.
        QSqlQuery q = server.database().run(QStringLiteral("SELECT password_hash FROM users"));
        QSet<QString> hashes;
        while (q.next()) {
            const QString hash = q.value(0).toString();
            EXPECT_FALSE(hash.contains(settings.demoPassword));
            EXPECT_TRUE(hash.startsWith(QStringLiteral("pbkdf2_sha256$")));
            hashes.insert(hash);
        }
        // The accounts share one password, so without a salt per user their hashes would be equal
        // and the set would shrink to one entry.
        EXPECT_EQ(hashes.size(), qsizetype(demoAccounts().size()));
        // A user outside the seed marks this database: it must survive a plain restart and
        // disappear on a reset.
        server.users().createUser(
            UserAccount{{}, QStringLiteral("extra@demo.nuvra.local"), QStringLiteral("extra"), QStringLiteral("Extra"), true},
            QStringLiteral("x"));
    }
    {
        // A later start keeps the data and follows the password setting.
        settings.demoPassword = QStringLiteral("changed-password");
        SandboxServer server(settings);
        EXPECT_TRUE(server.users().findByEmail(QStringLiteral("extra@demo.nuvra.local")));
        EXPECT_TRUE(server.users().checkPassword(demo::adminEmail, QStringLiteral("changed-password")));
        // This is the password from quickSettings(), written out because settings already holds
        // the new one. The two literals must stay the same.
        EXPECT_FALSE(server.users().checkPassword(demo::adminEmail, QStringLiteral("demo-pass-for-tests")));
        QSqlQuery q = server.database().run(QStringLiteral("SELECT COUNT(*) FROM users"));
        ASSERT_TRUE(q.next());
        // The demo accounts plus the extra user: a second seeding that added the accounts again
        // would raise the count.
        EXPECT_EQ(q.value(0).toInt(), int(demoAccounts().size()) + 1);
    }
    {
        // The password stays changed-password from the block above, so the freshly seeded
        // administrator must accept that one.
        settings.reset = true;
        SandboxServer server(settings);
        EXPECT_FALSE(server.users().findByEmail(QStringLiteral("extra@demo.nuvra.local")));
        EXPECT_TRUE(server.users().checkPassword(demo::adminEmail, settings.demoPassword));
    }
}

TEST(SandboxServer, GeneratesADemoPasswordWhenNoneIsSet) {
    SandboxServer::Settings settings = testsupport::quickSettings();
    settings.demoPassword.clear();
    SandboxServer first(settings);
    // Two servers with the same settings show that the password is drawn anew for each and is not
    // a fixed fallback.
    SandboxServer second(settings);
    EXPECT_TRUE(first.passwordGenerated());
    EXPECT_GE(first.demoPassword().size(), 16);
    EXPECT_NE(first.demoPassword(), second.demoPassword());
    EXPECT_TRUE(first.users().checkPassword(demo::adminEmail, first.demoPassword()));
    settings.demoPassword = QStringLiteral("set");
    // A password that is set, however short, is taken as it is and not reported as generated.
    EXPECT_FALSE(SandboxServer(settings).passwordGenerated());
}

TEST(SandboxServer, TokensCanBeRevoked) {
    SandboxServer server(testsupport::quickSettings());
    CollectionRoute notes = notesRoute();
    serveNotes(server, notes);
    HttpClient client(server.listen());
    const QString token = server.mintAccessToken("6f1c2a10-0000-4000-8000-000000001002");
    client.setHeader("Authorization", "Bearer " + token.toUtf8());
    // The token has to work first, otherwise the 401 after revoke() would prove nothing.
    EXPECT_EQ(client.get(notes.path).status, 200);
    server.tokens().revoke(token);
    EXPECT_EQ(client.get(notes.path).status, 401);
    // Only the hash is kept.
    QSqlQuery q = server.database().run(QStringLiteral("SELECT COUNT(*) FROM tokens WHERE token_hash = ?"), {token});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST(SandboxServer, ListensOnLoopbackOnly) {
    SandboxServer server(testsupport::quickSettings());
    const quint16 port = server.listen();
    // Shows that the server is up, so a failed connection further down is due to the address and
    // not to a dead server.
    EXPECT_EQ(HttpClient(port).get(QStringLiteral("/api/v1/health/")).status, 200);

    QHostAddress outside;
    // Takes the first IPv4 address of this machine that is not loopback. Connecting to it stays on
    // the machine but reaches a listener bound to all interfaces.
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) {
            outside = a;
            break;
        }
    }
    // The loopback check above has already run by now; only the outside half is skipped.
    if (outside.isNull()) GTEST_SKIP() << "this machine has no non-loopback IPv4 address to try";
    QTcpSocket socket;
    socket.connectToHost(outside, port);
    const bool connected = socket.waitForConnected(3000);
    EXPECT_FALSE(connected) << "reachable on " << outside.toString().toStdString();
    // Asks for an active refusal: a connection attempt that merely times out after the three
    // seconds fails the test too.
    EXPECT_EQ(socket.error(), QAbstractSocket::ConnectionRefusedError);
}

TEST(SandboxServer, ABusyPortIsAClearError) {
    SandboxServer first(testsupport::quickSettings());
    // The first server stays alive to the end of the test and so keeps the port taken while the
    // second asks for the same number.
    const quint16 port = first.listen();
    SandboxServer second(testsupport::quickSettings());
    EXPECT_THROW(second.listen(port), std::runtime_error);
}

}  // namespace
}  // namespace nuvra::sandbox
