/*
 * Tests the canvas server through real loopback sockets, with requests written by hand so that no
 * HTTP client can normalise a path or add a header. ServerTest starts a server on a fresh copy of
 * the fixture bundle for each test, and send() makes one connection per request and parses the
 * reply. Most of these tests are tables of requests with their expected replies. The last two work
 * without that fixture: one starts a server on a missing folder, the other checks the bundle
 * digest directly.
 */
#include "nuvra_documents/src/presentation/host/local_document_studio_server.h"

#include "nuvra_documents/src/presentation/host/canvas_asset_folder.h"
#include "nuvra_documents/src/presentation/host/static_file_answer.h"
#include "testing/document_studio/task_outcome.h"
#include "testing/document_studio/test_files.h"
#include "testing/run_task.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using testing::copyTestFolder;
using testing::outcomeOf;
using testing::runTask;
using testing::writeTestFile;

QString fixtureBundle() {
    // The test run must set NUVRA_SOURCE_DIR; without it the path would begin at "/testing".
    return qEnvironmentVariable("NUVRA_SOURCE_DIR") + QStringLiteral("/testing/fixtures/document-studio/asset-bundle");
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives empty bytes, not a failure, which is why the first server
    // test asserts that the index is not empty before comparing replies with it.
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct RawReply {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headerIn(headers, name); }
    // Tells a header that was not sent from one sent with an empty value. HTTP header names ignore
    // case, hence the comparison.
    bool hasHeader(const QByteArray& name) const {
        for (const auto& [key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    }
};

// One request over a real loopback connection, written byte for byte as
// given, so encoded segments reach the server unchanged.
RawReply send(quint16 port, const QByteArray& method, const QByteArray& target, const QByteArray& extraHeaders = {}) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(testing::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    // extraHeaders is pasted between two header lines, so each line in it must end with its own
    // "\r\n", as in "Range: bytes=0-3\r\n".
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" + extraHeaders +
                 "Content-Length: 0\r\nConnection: close\r\n\r\n");
    QByteArray data;
    RawReply reply;
    // Run again on each poll: it adds the newly arrived bytes and parses everything from the
    // start, so a reply split over several reads still comes out whole. It returns false until the
    // blank line that ends the headers has arrived.
    const auto complete = [&] {
        data += socket.readAll();
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0) return false;
        const QList<QByteArray> lines = data.left(end).split('\n');
        reply = RawReply();
        // "HTTP/1.1 200 OK" splits into three parts and part 1 gives 200. value() gives an empty
        // part for a malformed line, which becomes status 0.
        reply.status = lines.value(0).split(' ').value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Only the first colon splits the line, so the colons in a time such as 00:00:00 stay
            // in the value. trimmed() also drops the "\r" left over from splitting at "\n".
            if (colon > 0) reply.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        reply.body = data.mid(end + 4);
        // HEAD and 304 replies may state a Content-Length but send no body, so waiting for that
        // many bytes would end in a timeout.
        const bool bodyExpected = method != "HEAD" && reply.status != 304;
        return !bodyExpected || reply.body.size() >= reply.header("Content-Length").toLongLong();
    };
    EXPECT_TRUE(testing::waitUntil(complete)) << target.toStdString();
    return reply;
}

// A copy of the fixture bundle with links into and out of it, a folder
// without an entry page, and a secret beside it.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        root = folder.filePath(QStringLiteral("canvas"));
        copyTestFolder(fixtureBundle(), root);
        writeTestFile(folder.filePath(QStringLiteral("secret.txt")), "secret");
        // Gives a folder that exists but has no index.html, so the test can tell that its files
        // are not listed.
        writeTestFile(root + QStringLiteral("/empty/readme.txt"), "no entry page here");
        // This link sits inside the root but leads out of it and must be refused; the next one
        // stays inside and must be served.
        ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("secret.txt")), root + QStringLiteral("/escape.txt")));
        ASSERT_TRUE(QFile::link(root + QStringLiteral("/app/main.js"), root + QStringLiteral("/inner-link.js")));
        server = std::make_unique<LocalDocumentStudioServer>(root);
        port = runTask(server->start());
        ASSERT_NE(port, 0);
    }

    // Declared before the server because members are destroyed in reverse order: the server goes
    // first, then the files it serves.
    QTemporaryDir folder;
    QString root;
    std::unique_ptr<LocalDocumentStudioServer> server;
    quint16 port = 0;
};

// Applied to successes, redirects and 404 replies alike, so these headers may not depend on
// whether a file was found.
void expectSecurityHeaders(const RawReply& reply) {
    EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
    EXPECT_EQ(reply.header("Access-Control-Allow-Methods"), "GET, HEAD, OPTIONS");
    EXPECT_EQ(reply.header("Access-Control-Allow-Headers"), "*");
    EXPECT_EQ(reply.header("X-Content-Type-Options"), "nosniff");
}

TEST_F(ServerTest, ServesTheFolderUnderItsPrefixAndNothingElse) {
    const QByteArray index = readAll(root + QStringLiteral("/index.html"));
    const QByteArray script = readAll(root + QStringLiteral("/app/main.js"));
    ASSERT_FALSE(index.isEmpty());
    struct Row {
        const char* method;
        const char* target;
        int status;
        QByteArray body;       // checked when status is not a redirect
        const char* location;  // for 301
        // Whether a Content-Security-Policy header must be present; rows that leave it out require
        // it to be absent.
        bool entryPage = false;
    };
    // POST and PUT get the file just as GET does. A folder named without its final slash redirects
    // to the same path with the slash, and the query is carried over. Encoded dot segments give
    // 404 even when they would stay inside the root, as "%2e/index.html" would. The prefix must
    // end at a slash, so "/document-studioX/" does not match.
    const std::vector<Row> rows = {
        {"GET", "/document-studio/", 200, index, nullptr, true},
        {"GET", "/document-studio/index.html", 200, index, nullptr, true},
        {"GET", "/document-studio/app/main.js", 200, script, nullptr},
        {"POST", "/document-studio/app/main.js", 200, script, nullptr},
        {"PUT", "/document-studio/app/main.js", 200, script, nullptr},
        {"GET", "/document-studio/inner-link.js", 200, script, nullptr},
        {"GET", "/document-studio", 301, {}, "/document-studio/"},
        {"GET",
         "/document-studio/app?locale=ar&bridgeSession=sess_1",
         301,
         {},
         "/document-studio/app/?locale=ar&bridgeSession=sess_1"},
        {"GET", "/document-studio/%2e%2e/secret.txt", 404, "Not Found", nullptr},
        {"GET", "/document-studio/%2E%2E/secret.txt", 404, "Not Found", nullptr},
        {"GET", "/document-studio/app/%2e%2e/%2e%2e/secret.txt", 404, "Not Found", nullptr},
        {"GET", "/document-studio/..%2fsecret.txt", 404, "Not Found", nullptr},
        {"GET", "/document-studio/%2e/index.html", 404, "Not Found", nullptr},
        {"GET", "/document-studio/index.html%00.js", 404, "Not Found", nullptr},
        {"GET", "/document-studio/escape.txt", 404, "Not Found", nullptr},
        {"GET", "/document-studio/missing.js", 404, "Not Found", nullptr},
        {"GET", "/document-studio/empty/", 404, "Not Found", nullptr},
        {"GET", "/index.html", 404, "Not Found", nullptr},
        {"GET", "/", 404, "Not Found", nullptr},
        {"GET", "/document-studioX/index.html", 404, "Not Found", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " " + row.target);
        const RawReply reply = send(port, row.method, row.target);
        EXPECT_EQ(reply.status, row.status);
        expectSecurityHeaders(reply);
        if (row.location) {
            EXPECT_EQ(reply.header("Location"), row.location);
        } else {
            // Also pins the 404 text, which is the same whether the path was refused or simply has
            // no file.
            EXPECT_EQ(reply.body, row.body);
        }
        EXPECT_EQ(reply.hasHeader("Content-Security-Policy"), row.entryPage);
    }
    const RawReply page = send(port, "GET", "/document-studio/");
    EXPECT_EQ(page.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_TRUE(page.header("Content-Security-Policy").contains("script-src 'self'"));
    EXPECT_EQ(send(port, "GET", "/document-studio/app/main.js").header("Content-Type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(send(port, "GET", "/document-studio/B.css").header("Content-Type"), "text/css; charset=utf-8");
}

TEST_F(ServerTest, OptionsAndHead) {
    // Two of these targets lie outside the prefix, where a GET gives 404, so OPTIONS must be
    // answered without regard to the path.
    for (const char* target : {"/document-studio/app/main.js", "/anything/else", "/"}) {
        SCOPED_TRACE(target);
        const RawReply options = send(port, "OPTIONS", target);
        EXPECT_EQ(options.status, 200);
        EXPECT_TRUE(options.body.isEmpty());
        expectSecurityHeaders(options);
    }
    const QByteArray script = readAll(root + QStringLiteral("/app/main.js"));
    const RawReply head = send(port, "HEAD", "/document-studio/app/main.js");
    EXPECT_EQ(head.status, 200);
    // HEAD must state the size a GET would send, though no body follows.
    EXPECT_EQ(head.header("Content-Length").toLongLong(), script.size());
    EXPECT_TRUE(head.body.isEmpty());
    EXPECT_EQ(head.header("Accept-Ranges"), "bytes");
    EXPECT_FALSE(head.header("ETag").isEmpty());
    EXPECT_FALSE(head.header("Last-Modified").isEmpty());
}

TEST_F(ServerTest, ConditionalRequests) {
    const RawReply first = send(port, "GET", "/document-studio/app/main.js");
    const QByteArray etag = first.header("ETag");
    const QByteArray modified = first.header("Last-Modified");
    ASSERT_FALSE(etag.isEmpty());
    struct Row {
        QByteArray headers;
        int status;
    };
    // One matching tag anywhere in the If-None-Match list is enough for 304. The 1990 date is
    // older than the file, so the file counts as modified and is sent. In the last row the date
    // alone would give 304, but If-None-Match takes precedence and its tag does not match, so the
    // answer is 200.
    const std::vector<Row> rows = {
        {"If-None-Match: " + etag + "\r\n", 304},
        {"If-None-Match: \"other\", " + etag + "\r\n", 304},
        {"If-None-Match: \"other\"\r\n", 200},
        {"If-Modified-Since: " + modified + "\r\n", 304},
        {"If-Modified-Since: Mon, 01 Jan 1990 00:00:00 GMT\r\n", 200},
        {"If-None-Match: \"other\"\r\nIf-Modified-Since: " + modified + "\r\n", 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.headers.toStdString());
        const RawReply reply = send(port, "GET", "/document-studio/app/main.js", row.headers);
        EXPECT_EQ(reply.status, row.status);
        EXPECT_EQ(reply.body.isEmpty(), row.status == 304);
        // The tag comes with a 304 as well as a 200.
        EXPECT_EQ(reply.header("ETag"), etag);
    }
    // A changed file has a new tag.
    writeTestFile(root + QStringLiteral("/app/main.js"), "changed();");
    QFile touched(root + QStringLiteral("/app/main.js"));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // Moves the time a minute ahead, so it differs from the first one even when the copy and this
    // write fall within the same second. It has to follow the write, which sets the time itself.
    touched.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    touched.close();
    // Sends the old tag: a 304 here would leave a client with the outdated script.
    const RawReply changed = send(port, "GET", "/document-studio/app/main.js", "If-None-Match: " + etag + "\r\n");
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.body, "changed();");
}

TEST_F(ServerTest, ByteRanges) {
    const QByteArray script = readAll(root + QStringLiteral("/app/main.js"));
    // Keeps the short ranges below inside the file. The script must also stay under 100000 bytes,
    // or "bytes=99999-" would no longer start past its end.
    ASSERT_GE(script.size(), 8);
    const QByteArray size = QByteArray::number(script.size());
    struct Row {
        QByteArray range;
        int status;
        QByteArray body;
        QByteArray contentRange;
    };
    const std::vector<Row> rows = {
        {"bytes=0-3", 206, script.left(4), "bytes 0-3/" + size},
        {"bytes=2-", 206, script.mid(2), "bytes 2-" + QByteArray::number(script.size() - 1) + '/' + size},
        {"bytes=-3", 206, script.right(3),
         "bytes " + QByteArray::number(script.size() - 3) + '-' + QByteArray::number(script.size() - 1) + '/' + size},
        {"bytes=0-99999", 206, script, "bytes 0-" + QByteArray::number(script.size() - 1) + '/' + size},
        {"bytes=99999-", 416, {}, "bytes */" + size},
        {"bytes=0-1,3-4", 200, script, {}},
        {"lines=1-2", 200, script, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.range.toStdString());
        const RawReply reply = send(port, "GET", "/document-studio/app/main.js", "Range: " + row.range + "\r\n");
        EXPECT_EQ(reply.status, row.status);
        EXPECT_EQ(reply.body, row.body);
        EXPECT_EQ(reply.header("Content-Range"), row.contentRange);
    }
}

TEST_F(ServerTest, TwoServersStartAndStopApart) {
    EXPECT_EQ(runTask(server->start()), port) << "a running server keeps its port";
    LocalDocumentStudioServer second(root);
    const quint16 secondPort = runTask(second.start());
    // Both servers are listening at this moment, so the system cannot have given them the same
    // port.
    EXPECT_NE(secondPort, port);
    EXPECT_EQ(send(secondPort, "GET", "/document-studio/").status, 200);
    runTask(server->stop());
    EXPECT_FALSE(server->isRunning());
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, port);
    // A closed port refuses the connection, which returns the socket to the unconnected state; a
    // server still listening would leave it connected.
    EXPECT_TRUE(testing::waitUntil([&] { return refused.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(send(secondPort, "GET", "/document-studio/").status, 200);
    // A second stop finds no handler and returns without doing anything.
    runTask(server->stop());
}

TEST(ServerStartTest, MissingFolderFails) {
    LocalDocumentStudioServer server(QStringLiteral("/nonexistent/canvas/folder"));
    // The folder is checked in start(), not in the constructor, so the error arrives through the
    // task, and outcomeOf turns it into text.
    EXPECT_EQ(outcomeOf(server.start()), QStringLiteral("Bad state: Canvas folder /nonexistent/canvas/folder does not exist."));
    EXPECT_FALSE(server.isRunning());
}

TEST(CanvasFolderDigestTest, OnlyTheBundleOfThisBuildPasses) {
    // trimmed() drops a line break at the end of the digest file, which would otherwise become
    // part of the expected hash.
    const QString expected = QStringLiteral("sha256:") +
                             QString::fromLatin1(readAll(qEnvironmentVariable("NUVRA_SOURCE_DIR") +
                                                         QStringLiteral("/testing/fixtures/document-studio/asset-bundle.digest"))
                                                     .trimmed());
    // verifyCanvasFolder is a plain call that reports a mismatch by throwing. The small coroutine
    // wraps it in a task for outcomeOf, and "ok" stands for finishing without an exception.
    EXPECT_EQ(outcomeOf([&]() -> QCoro::Task<> {
                  verifyCanvasFolder(fixtureBundle(), expected);
                  co_return;
              }()),
              QStringLiteral("ok"));
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("canvas"));
    copyTestFolder(fixtureBundle(), copy);
    // Changing one file's content is enough to break the digest. The change is made in a copy,
    // since other tests read the shared fixture.
    writeTestFile(copy + QStringLiteral("/app/main.js"), "window.foreign = true;");
    try {
        verifyCanvasFolder(copy, expected);
        ADD_FAILURE() << "a changed bundle passed";
    } catch (const std::exception& error) {
        // Compares only the start of the message, up to the folder's path, so the wording after it
        // can change freely.
        EXPECT_TRUE(errorText(error).startsWith(QStringLiteral("Bad state: Canvas assets in ") + copy))
            << errorText(error).toStdString();
    }
}

}  // namespace
}  // namespace nuvra::documents
