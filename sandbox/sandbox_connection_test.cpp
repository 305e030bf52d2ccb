/*
 * Checks a running SandboxServer from the client side of its sockets: refusals of bad requests,
 * body limits, timeouts and what gives way at the connection cap. The fixture starts a new server
 * for each of its tests and keeps the port and a matching Host line, from which the tests build
 * raw HTTP bytes. They then compare the status and error code that come back, or watch whether the
 * socket stays open. Small limits let the tests reach timeouts and the cap quickly. The last test
 * needs no fixture and looks at the mode of the database file.
 */
#include "sandbox/sandbox_server.h"

#include "sandbox/sandbox_test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nuvra::sandbox {
namespace {

using testsupport::bodyOf;
using testsupport::RawClient;
using testsupport::statusOf;

class SandboxConnection : public ::testing::Test {
protected:
    // The head timeout is shorter than the body timeout, and the cap is four connections. A test
    // that needs other values changes a copy and starts its own server, as the patient one below
    // does.
    SandboxServer::Settings settings() {
        SandboxServer::Settings s = testsupport::quickSettings();
        s.maxBodyBytes = 64 * 1024;
        s.connections.headTimeout = std::chrono::milliseconds(300);
        s.connections.bodyTimeout = std::chrono::milliseconds(600);
        s.connections.maxConnections = 4;
        return s;
    }
    // The order matters: listen() yields the port, and the Host line must name that port or the
    // server answers 400 INVALID_HOST.
    void SetUp() override {
        server = std::make_unique<SandboxServer>(settings());
        port = server->listen();
        host = "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    }

    std::unique_ptr<SandboxServer> server;
    quint16 port = 0;
    QByteArray host;
};

// Both requests go out in one write, so the second can already be waiting while the first is
// answered. Neither has a Connection header, and HTTP/1.1 then keeps the socket open after an
// answer.
TEST_F(SandboxConnection, ServesKeepAliveRequestsOneAfterAnother) {
    RawClient client(port);
    client.write("GET /api/v1/health/ HTTP/1.1\r\n" + host + "\r\nGET /api/v1/health/ HTTP/1.1\r\n" + host + "\r\n");
    const QByteArray first = client.readResponse();
    EXPECT_EQ(statusOf(first), 200);
    EXPECT_EQ(bodyOf(first)["data"]["status"], "UP");
    EXPECT_FALSE(client.closed());
}

// Every refusal of the request line or headers carries the error body.
TEST_F(SandboxConnection, MalformedRequestsGetTheErrorEnvelope) {
    struct Case {
        QByteArray head;
        int status;
        const char* code;
    };
    // Each head lacks its closing blank line, which the loop adds. Lower-case "get" and "BREW" are
    // well-formed but unknown methods and give 501, while the brace in "GE{T" is not allowed in a
    // method name and gives 400. The 40 KiB header is below the 64 KiB body limit, so its 431
    // comes from a separate limit on the head.
    const Case cases[] = {
        {"get /api/v1/health/ HTTP/1.1\r\n" + host, 501, "METHOD_NOT_IMPLEMENTED"},
        {"BREW /api/v1/health/ HTTP/1.1\r\n" + host, 501, "METHOD_NOT_IMPLEMENTED"},
        {"GE{T /api/v1/health/ HTTP/1.1\r\n" + host, 400, "MALFORMED_REQUEST"},
        {"OPTIONS * HTTP/1.1\r\n" + host, 400, "INVALID_TARGET"},
        {"GET http://127.0.0.1/api/v1/health/ HTTP/1.1\r\n" + host, 400, "INVALID_TARGET"},
        {"GET /api/v1/health/\r\n" + host, 400, "MALFORMED_REQUEST"},
        {"GET  /api/v1/health/ HTTP/1.1\r\n" + host, 400, "MALFORMED_REQUEST"},
        {"GET /api/v1/health/ HTTP/2.0\r\n" + host, 505, "HTTP_VERSION_NOT_SUPPORTED"},
        {"GET /api/v1/health/ HTTP/1.1\r\n" + host + " folded: value\r\n", 400, "MALFORMED_REQUEST"},
        {"GET /api/v1/health/ HTTP/1.1\r\n" + host + "bad header\r\n", 400, "MALFORMED_REQUEST"},
        {"POST /api/v1/health/ HTTP/1.1\r\n" + host + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", 400,
         "MALFORMED_REQUEST"},
        {"POST /api/v1/health/ HTTP/1.1\r\n" + host + "Content-Length: -1\r\n", 400, "INVALID_CONTENT_LENGTH"},
        {"POST /api/v1/health/ HTTP/1.1\r\n" + host + "Transfer-Encoding: gzip\r\n", 501, "TRANSFER_ENCODING_NOT_SUPPORTED"},
        {"GET /api/v1/health/ HTTP/1.1\r\n" + host + QByteArray(40 * 1024, 'x'), 431, "HEADERS_TOO_LARGE"},
        {"GET /api/v1/no-such-thing/ HTTP/1.1\r\n" + host, 404, "NOT_FOUND"},
    };
    for (const Case& c : cases) {
        RawClient client(port);
        client.write(c.head + "\r\n");
        const QByteArray answer = client.readUntilClosed();
        const Json body = bodyOf(answer);
        // Only the first 60 bytes of the head go into the failure message, which keeps the 40 KiB
        // case readable.
        EXPECT_EQ(statusOf(answer), c.status) << c.head.left(60).toStdString();
        EXPECT_EQ(body.value("code", ""), c.code) << c.head.left(60).toStdString();
        EXPECT_TRUE(body.value("message", "").size() > 0) << c.head.left(60).toStdString();
    }
}

// Only this server's own names: a rebound DNS name still sends its own Host.
TEST_F(SandboxConnection, OnlyLoopbackHostNamesAreServed) {
    const QByteArray p = QByteArray::number(port);
    // Host must give a loopback name in any letter case together with the server's real port. A
    // missing port, another port, no Host at all or a second Host line is refused, even when the
    // first line is right.
    const std::pair<QByteArray, int> cases[] = {
        {"Host: 127.0.0.1:" + p + "\r\n", 200},
        {"Host: LOCALHOST:" + p + "\r\n", 200},
        {"Host: attacker.example:" + p + "\r\n", 400},
        {"Host: 127.0.0.1\r\n", 400},
        {"Host: 127.0.0.1:1\r\n", 400},
        {"", 400},
        {"Host: 127.0.0.1:" + p + "\r\nHost: attacker.example\r\n", 400},
    };
    for (const auto& [hostLines, status] : cases) {
        RawClient client(port);
        // Connection: close makes the server end the 200 answers too, so readUntilClosed() can
        // collect every case the same way.
        client.write("GET /api/v1/health/ HTTP/1.1\r\n" + hostLines + "Connection: close\r\n\r\n");
        const QByteArray answer = client.readUntilClosed();
        EXPECT_EQ(statusOf(answer), status) << hostLines.toStdString();
        if (status == 400) {
            EXPECT_EQ(bodyOf(answer)["code"], "INVALID_HOST");
        }
    }
}

TEST_F(SandboxConnection, AnOversizedDeclaredBodyIsRefusedWhenTheHeadersArrive) {
    RawClient client(port);
    // No body byte is sent: the answer must come from the headers alone.
    client.write("POST /api/v1/health/ HTTP/1.1\r\n" + host +
                 "Content-Type: application/json\r\nContent-Length: 400000000\r\n\r\n");
    const QByteArray answer = client.readUntilClosed();
    EXPECT_EQ(statusOf(answer), 413);
    EXPECT_EQ(bodyOf(answer)["code"], "PAYLOAD_TOO_LARGE");
}

TEST_F(SandboxConnection, AChunkedBodyIsRefusedAsSoonAsItPassesTheLimit) {
    RawClient client(port);
    client.write("POST /api/v1/health/ HTTP/1.1\r\n" + host +
                 "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
    // The chunk size is written in hex: 16384 becomes "4000", followed by 16384 spaces of data.
    const QByteArray chunk = QByteArray::number(16 * 1024, 16) + "\r\n" + QByteArray(16 * 1024, ' ') + "\r\n";
    // Four chunks make exactly 65536 bytes, the limit, and the fifth passes it. The bound of 8
    // checked below leaves room for chunks sent before the answer is noticed; the cap of 64 ends
    // the loop after 1 MiB if no answer comes.
    int sent = 0;
    while (!client.closed() && client.raw().bytesAvailable() == 0 && sent < 64) {
        client.write(chunk);
        ++sent;
        // The condition never holds, so this is simply a 5 ms pause that gives the refusal time to
        // arrive between chunks.
        nuvra::testing::waitUntil([] { return false; }, std::chrono::milliseconds(5));
    }
    const QByteArray answer = client.readUntilClosed();
    EXPECT_EQ(statusOf(answer), 413);
    // The limit is 64 KiB: the refusal came within the fifth 16 KiB chunk, not at the end of the stream.
    EXPECT_LE(sent, 8);
}

TEST_F(SandboxConnection, ChunkedBodiesWithinTheLimitAreRead) {
    RawClient client(port);
    // The chunks hold 3 and 4 bytes and join to {"a":1}. The extension after the first size and
    // the trailer after the last chunk must be read past without becoming part of the body.
    client.write("POST /api/v1/health/ HTTP/1.1\r\n" + host +
                 "Transfer-Encoding: chunked\r\n\r\n3;ext=1\r\n{\"a\r\n4\r\n\":1}\r\n0\r\nX-Trailer: t\r\n\r\n");
    const QByteArray answer = client.readResponse();
    // The body arrived whole; the health endpoint then refuses the method.
    EXPECT_EQ(statusOf(answer), 405);
    EXPECT_EQ(bodyOf(answer)["code"], "METHOD_NOT_ALLOWED");
}

// Three clients stall at different points: before any byte, inside the headers, and after 5 of 100
// declared body bytes. The first two fall under the 300 ms head timeout, the third under the 600
// ms body timeout.
TEST_F(SandboxConnection, SlowAndIdleClientsAreDisconnected) {
    RawClient idle(port);
    RawClient halfHead(port);
    halfHead.write("GET /api/v1/health/ HTTP/1.1\r\n" + host);
    RawClient halfBody(port);
    halfBody.write("POST /api/v1/health/ HTTP/1.1\r\n" + host + "Content-Length: 100\r\n\r\n{\"a\":");

    // A client that sent nothing has no request to answer, so its socket closes without a 408.
    EXPECT_TRUE(idle.readUntilClosed().isEmpty());
    const QByteArray head = halfHead.readUntilClosed();
    EXPECT_EQ(statusOf(head), 408);
    EXPECT_EQ(bodyOf(head)["code"], "REQUEST_TIMEOUT");
    EXPECT_EQ(statusOf(halfBody.readUntilClosed()), 408);
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return server->connectionCount() == 0; }));
}

// Idle and half-sent sockets cannot lock everyone out: at the cap the
// oldest connection that is not being served makes room.
TEST_F(SandboxConnection, AtTheCapTheOldestUnservedConnectionMakesRoom) {
    // With the fixture's 300 ms the held connections could time out during the test. Twenty
    // seconds leaves the cap as the reason for a close.
    SandboxServer::Settings patient = settings();
    patient.connections.headTimeout = std::chrono::seconds(20);
    // This replaces the server from SetUp(), so port and host must be set again before a client
    // connects.
    server = std::make_unique<SandboxServer>(patient);
    port = server->listen();
    host = "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<RawClient>(port));
        // Waiting for the count after each connect makes the order of acceptance match the index,
        // so held[0] is surely the oldest.
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return server->connectionCount() == i + 1; }));
    }
    held[1]->write("GET /api/v1/health/ HTTP/1.1\r\n");  // half-sent
    std::vector<std::unique_ptr<RawClient>> newcomers;
    // Round 0 pushes out held[0] and round 1 pushes out held[1], the oldest one left.
    for (int round = 0; round < 2; ++round) {
        newcomers.push_back(std::make_unique<RawClient>(port));
        newcomers.back()->write("GET /api/v1/health/ HTTP/1.1\r\n" + host + "\r\n");
        EXPECT_EQ(statusOf(newcomers.back()->readResponse()), 200) << round;
    }
    EXPECT_TRUE(held[0]->readUntilClosed().isEmpty());     // idle: closed quietly
    EXPECT_EQ(statusOf(held[1]->readUntilClosed()), 503);  // half-sent: told why
    // The four are held[2], held[3] and both newcomers, which stay connected after their answers.
    EXPECT_EQ(server->connectionCount(), 4);
    EXPECT_FALSE(held[2]->closed());
    EXPECT_FALSE(held[3]->closed());
}

// Clients that got their last answer but have not hung up yet make room
// before anyone who is still to be served.
TEST_F(SandboxConnection, AtTheCapAnsweredConnectionsMakeRoomFirst) {
    std::vector<int> answeredClients;
    for (int i = 0; i < 4; ++i) {
        // A plain socket: nothing in this process reads it or hangs it up.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        answeredClients.push_back(fd);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const QByteArray request = "GET /api/v1/health/ HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n";
        ASSERT_EQ(::send(fd, request.constData(), size_t(request.size()), 0), request.size());
        // Answered and hung up on by the server, while the client stays.
        ASSERT_TRUE(nuvra::testing::waitUntil([fd] {
            // POLLRDHUP reports that the server has shut its sending side without reading the
            // answer, and the zero timeout makes each call a single look.
            pollfd p{fd, POLLRDHUP, 0};
            return ::poll(&p, 1, 0) == 1 && (p.revents & POLLRDHUP);
        }));
    }
    EXPECT_EQ(server->connectionCount(), 4);
    // With four answered sockets at the cap, idle and newcomer each displace one. Idle survives
    // although it is older than newcomer and has sent nothing, because answered connections go
    // first.
    RawClient idle(port);
    RawClient newcomer(port);
    newcomer.write("GET /api/v1/health/ HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(statusOf(newcomer.readResponse()), 200);
    EXPECT_FALSE(idle.closed());
    EXPECT_EQ(server->connectionCount(), 4);
    // The sockets are closed only after the last count, since a hang-up from this side could
    // change it.
    for (int fd : answeredClients) ::close(fd);
}

TEST(SandboxDatabaseFile, IsReadableByItsOwnerOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SandboxServer::Settings s = testsupport::quickSettings();
    s.databasePath = dir.filePath(QStringLiteral("sandbox.sqlite"));
    { SandboxServer server(s); }
    // Qt reports the rights of the current user beside those of the owner. The test owns the file,
    // so mode 0600 shows up as both pairs of flags.
    const QFile::Permissions expected = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    EXPECT_EQ(QFileInfo(s.databasePath).permissions(), expected);
    // SQLite normally removes these files when the last connection closes, so their absence is
    // fine and the mode is checked only when they are there.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QFileInfo journal(s.databasePath + QLatin1String(suffix));
        if (journal.exists()) {
            EXPECT_EQ(journal.permissions(), expected) << suffix;
        }
    }
}

}  // namespace
}  // namespace nuvra::sandbox
