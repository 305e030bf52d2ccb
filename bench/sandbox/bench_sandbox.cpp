// The stand-in back end under hostile load: while clients keep 50 sign-ins
// (600,000 PBKDF2 rounds each) and bodies of 100,000 keys in flight, a
// prober asks the health endpoint every 20 ms. Counters: the prober's worst
// and median latency (goal: worst under 100 ms), requests per second,
// errors, and the server's resident memory before and after.
//
// And under many readers: 200 clients, each signed in once, ask for their
// platform context and then their home projection, again and again, while
// the prober asks for health every 20 ms. Counters: requests per second (goal:
// at least 750), the context and home p99 and worst latencies (goal: p99 at
// most 250 ms), the prober's worst wait (goal: at most 100 ms) and errors.

#include <nlohmann/json.hpp>
#include "bench/run_benchmarks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Launches the sandbox server as a child process, loads it over raw loopback sockets and turns the
// answers into benchmark counters. Clients, prober and benchmark share one thread: sockets and
// timers advance while runClients() pumps the Qt event loop, so the callbacks write to plain local
// tallies without locks. A benchmark first needs a nonzero port from the server and bearer tokens
// from real sign-ins, then builds its Repeaters, runs them and reads the tallies. Those tallies
// are declared before the clients that refer to them, so they outlive them.
constexpr int kSignIns = 50;
constexpr int kBigBodySenders = 4;
constexpr int kRunMilliseconds = 8000;
// Goes both into the server's environment and into the sign-in bodies; the two have to match or no
// sign-in succeeds.
const char* const kPassword = "Bench-Load-Pass-1";

// Shared by the clients of one iteration. The prober adds to `completed` and `errors` like the
// others, but it alone fills `healthMs`.
struct Tally {
    qint64 completed = 0;
    qint64 errors = 0;
    std::vector<double> healthMs;
};

// One request at a time over its own connection, again and again until
// told to stop, taking `requests` in turn; each answer's status goes to
// `onAnswer` with the index of its request.
class Repeater {
public:
    // Wraps the single request in a list of one and drops the index, which would be 0 for every
    // answer.
    Repeater(quint16 port, QByteArray request, std::function<void(int status, double ms)> onAnswer, int pauseMs = 0)
        : Repeater(
              port, std::vector<QByteArray>{std::move(request)},
              [onAnswer = std::move(onAnswer)](size_t, int status, double ms) { onAnswer(status, ms); }, pauseMs) {}
    // `requests` must not be empty: send() indexes into it and finish() takes a remainder by its
    // size.
    Repeater(quint16 port, std::vector<QByteArray> requests, std::function<void(size_t index, int status, double ms)> onAnswer,
             int pauseMs = 0)
        : port(port), requests(std::move(requests)), onAnswer(std::move(onAnswer)), pauseMs(pauseMs) {}

    void start() { send(); }
    // Does not cut off a request in flight. Its answer is still reported, and the chain ends at
    // the next send().
    void stop() { stopped = true; }

private:
    void send() {
        if (stopped) return;
        socket = std::make_unique<QTcpSocket>();
        received.clear();
        // The socket is also the context object of the connection, so the handler goes away with
        // the socket it serves.
        QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(), [this] { socket->write(requests[next]); });
        QObject::connect(socket.get(), &QTcpSocket::readyRead, socket.get(), [this] {
            received += socket->readAll();
            // In "HTTP/1.1 200 OK" the status begins at offset 9 and is 3 characters long. The
            // request counts as answered once the blank line after the headers is in; the body is
            // not waited for.
            if (received.indexOf("\r\n\r\n") >= 0) finish(received.mid(9, 3).toInt());
        });
        QObject::connect(socket.get(), &QTcpSocket::errorOccurred, socket.get(), [this](QAbstractSocket::SocketError) {
            // A refused or broken connection is reported as status 0, which no caller accepts, so
            // it counts as an error. Once the headers are in, a close by the server is no failure.
            if (received.indexOf("\r\n\r\n") < 0) finish(0);
        });
        // Started before connecting, so the reported time includes the wait for the server to
        // accept the connection.
        clock.start();
        socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    void finish(int status) {
        // Keeps one request from being reported twice if another socket signal arrives while this
        // call is still at work.
        if (done) return;
        done = true;
        onAnswer(next, status, double(clock.nsecsElapsed()) / 1e6);
        // With two requests the index runs 0, 1, 0, 1; it moves after onAnswer, which needs the
        // index of the request just answered.
        next = (next + 1) % requests.size();
        // Cuts the signal handlers first, so that abort(), which drops any unread body, cannot
        // call back into finish().
        socket->disconnect();
        socket->abort();
        // This runs inside a signal of the same socket, so deleting it here would destroy an
        // object still in use further up the stack. Ownership passes to the event loop, which
        // deletes it later.
        socket.release()->deleteLater();
        done = false;
        // Even a pause of 0 goes through the event loop, which gives other clients a turn and
        // keeps the stack from growing. The timer holds a bare `this`, so the Repeater has to live
        // until it fires; the drain in runClients() gives it time.
        QTimer::singleShot(pauseMs, [this] { send(); });
    }

    quint16 port;
    std::vector<QByteArray> requests;
    std::function<void(size_t, int, double)> onAnswer;
    int pauseMs;
    size_t next = 0;
    std::unique_ptr<QTcpSocket> socket;
    QByteArray received;
    QElapsedTimer clock;
    bool stopped = false;
    bool done = false;
};

// `extra` goes in unchanged before Content-Length, so it must be empty or whole header lines that
// each end in \r\n. "Connection: close" lets readers take the end of the connection as the end of
// the answer.
QByteArray post(quint16 port, const char* path, const QByteArray& body, const QByteArray& extra = {}) {
    return QByteArray("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\nContent-Type: application/json\r\nConnection: close\r\n" + extra +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A count of 2 gives "package_json":{"k0":0,"k1":0}, and 0 gives an empty object. With 100,000
// keys the text comes to about 1.09 million bytes.
QByteArray bodyWithKeys(int count) {
    QByteArray text = R"({"id":"bench-package","family_code":"bench","package_json":{)";
    for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":0";
    return text + "}}";
}

// Returns -1 when the status file cannot be opened, as for a process that has ended or a system
// without /proc, or when it has no VmRSS line.
qint64 residentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmRSS:   51234 kB", dropping 6 characters and trimming leaves "51234 kB", whose
        // first word becomes 51234.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QByteArray signInRequest(quint16 port, const char* email) {
    return post(
        port, "/api/v1/identity/authenticate/",
        QByteArray::fromStdString(nlohmann::json{{"provider", "EMAIL"}, {"email", email}, {"password", kPassword}}.dump()));
}

// Every failure ends in an empty token: parsing is told not to throw, so a cut-off or empty answer
// yields a discarded value that is no object. The body is parsed as it arrived, which needs plain
// JSON right after the headers.
QByteArray accessTokenIn(const QByteArray& answer) {
    const auto json = nlohmann::json::parse(answer.mid(answer.indexOf("\r\n\r\n") + 4).toStdString(), nullptr, false);
    return json.is_object() && json.contains("access_token") && json["access_token"].is_string()
               ? QByteArray::fromStdString(json["access_token"].get<std::string>())
               : QByteArray();
}

// A signed-in administrator's bearer token, for the endpoint that reads big bodies.
QByteArray adminToken(quint16 port) {
    // Uses the blocking socket calls, so no event loop has to run. Reading goes on until the
    // server closes the connection or 30 seconds pass without data.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000)) return {};
    socket.write(signInRequest(port, "admin@demo.nuvra.local"));
    QByteArray got;
    while (socket.waitForReadyRead(30000)) got += socket.readAll();
    return accessTokenIn(got);
}

// One bearer token per entry of `emails`, signed in all at once; an empty
// token where a sign-in failed or took longer than a minute.
std::vector<QByteArray> signInAll(quint16 port, const std::vector<const char*>& emails) {
    // Sized up front, so each handler can append to its own slot by index and the tokens come out
    // in the order of `emails`.
    std::vector<QByteArray> answers(emails.size());
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // Counts connections that have not closed yet. A close by the server marks a complete answer;
    // a socket that never connects sends no such signal, and the wait then runs to its time limit.
    size_t open = emails.size();
    for (size_t i = 0; i < emails.size(); ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        // The handlers keep the plain pointer because the unique_ptr moves into `sockets` below;
        // the socket itself stays where it is.
        QTcpSocket* raw = socket.get();
        const QByteArray request = signInRequest(port, emails[i]);
        QObject::connect(raw, &QTcpSocket::connected, raw, [raw, request] { raw->write(request); });
        QObject::connect(raw, &QTcpSocket::readyRead, raw, [raw, &answers, i] { answers[i] += raw->readAll(); });
        QObject::connect(raw, &QTcpSocket::disconnected, raw, [&open] { --open; });
        raw->connectToHost(QStringLiteral("127.0.0.1"), port);
        sockets.push_back(std::move(socket));
    }
    QElapsedTimer waited;
    waited.start();
    while (open > 0 && waited.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::vector<QByteArray> tokens;
    for (const QByteArray& answer : answers) tokens.push_back(accessTokenIn(answer));
    return tokens;
}

// Sorts its own copy, so the caller's samples keep their order. No samples give -1.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    // For 150 values a share of 0.99 gives index 148, the second largest. A share of 1.0 would
    // give 150, one past the end, and the limit brings it back to 149, the largest.
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// The stand-in back end as its own process on a free loopback port, with the
// demo data and the benchmark's demo password.
class StandIn {
public:
    // Blocks until the server has printed its port. If the server exits or stays silent for 20
    // seconds, `port` remains 0, which callers must check before using it.
    StandIn() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUVRA_SANDBOX_DEMO_PASSWORD"), QString::fromLatin1(kPassword));
        server.setProcessEnvironment(environment);
        // Port 0 lets the system pick a free port, which is why the number has to be read from the
        // server's output.
        server.start(QStringLiteral(NUVRA_SANDBOX_SERVER),
                     {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                      data.filePath(QStringLiteral("sandbox.sqlite")), QStringLiteral("--reset")});
        static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
        QString output;
        while (port == 0 && server.waitForReadyRead(20000)) {
            // Collected across reads, because the line may arrive in several pieces.
            output += QString::fromUtf8(server.readAllStandardOutput());
            if (const auto m = listening.match(output); m.hasMatch()) port = quint16(m.captured(1).toUInt());
        }
    }
    // Asks the server to end and kills it if it is still running after 5 seconds.
    ~StandIn() {
        server.terminate();
        if (!server.waitForFinished(5000)) server.kill();
    }
    qint64 processId() const { return server.processId(); }

    // Declared before `server` and so destroyed after it: the directory with the database is
    // removed once the process object is gone.
    QTemporaryDir data;
    QProcess server;
    quint16 port = 0;
};

// Runs every client for `milliseconds`, stops them and lets the answers still on their way
// arrive; the seconds the clients ran.
double runClients(const std::vector<std::unique_ptr<Repeater>>& clients, int milliseconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    for (auto& c : clients) c->start();
    while (elapsed.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (auto& c : clients) c->stop();
    // Taken before the drain, so the 2 seconds of waiting for late answers do not lengthen the
    // time that rates are divided by.
    const double seconds = double(elapsed.elapsed()) / 1000.0;
    QElapsedTimer drain;
    drain.start();
    while (drain.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return seconds;
}

QByteArray healthRequest(quint16 port) {
    return "GET /api/v1/health/ HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nConnection: close\r\n\r\n";
}

void BM_HealthUnderSignInsAndHugeBodies(benchmark::State& state) {
    // Server start and sign-in come before the state loop and stay out of the measured time.
    StandIn standIn;
    const quint16 port = standIn.port;
    if (port == 0) {
        state.SkipWithError("the sandbox server did not start");
        return;
    }
    const QByteArray token = adminToken(port);
    if (token.isEmpty()) {
        state.SkipWithError("the administrator could not sign in");
        return;
    }

    for (auto _ : state) {
        const qint64 rssBefore = residentKilobytes(standIn.processId());
        Tally tally;
        // Makes a callback that counts an answer as an error unless its status is in `good`. The
        // list is moved into the callback, while the tally is shared by reference.
        auto expect = [&tally](std::vector<int> good) {
            return [&tally, good = std::move(good)](int status, double) {
                ++tally.completed;
                if (std::find(good.begin(), good.end(), status) == good.end()) {
                    ++tally.errors;
                    if (qEnvironmentVariableIsSet("BENCH_SANDBOX_VERBOSE"))
                        std::fprintf(stderr, "unexpected status %d\n", status);
                }
            };
        };
        std::vector<std::unique_ptr<Repeater>> clients;
        const QByteArray signIn = post(
            port, "/api/v1/identity/authenticate/",
            QByteArray::fromStdString(
                nlohmann::json{{"provider", "EMAIL"}, {"email", "teacher@demo.nuvra.local"}, {"password", kPassword}}.dump()));
        // With no pause between requests, each of the 50 clients has a sign-in under way nearly
        // all the time. A 429, too many requests, is an accepted answer here.
        for (int i = 0; i < kSignIns; ++i) clients.push_back(std::make_unique<Repeater>(port, signIn, expect({200, 429})));
        const QByteArray huge =
            post(port, "/api/v1/organizations/theme-packages/", bodyWithKeys(100000),
                 "Authorization: Bearer " + token + "\r\nX-Organization-Id: 6f1c2a10-0000-4000-8000-000000000010\r\n");
        // The one accepted answer is 413, content too large: the server is expected to refuse
        // these bodies, so even a 200 would count as an error.
        for (int i = 0; i < kBigBodySenders; ++i) clients.push_back(std::make_unique<Repeater>(port, huge, expect({413})));
        // The prober waits 20 ms between requests.
        clients.push_back(std::make_unique<Repeater>(
            port, healthRequest(port),
            [&tally](int status, double ms) {
                ++tally.completed;
                if (status != 200) ++tally.errors;
                tally.healthMs.push_back(ms);
            },
            20));

        const double seconds = runClients(clients, kRunMilliseconds);

        std::vector<double> latencies = tally.healthMs;
        std::sort(latencies.begin(), latencies.end());
        state.counters["health_probes"] = double(latencies.size());
        state.counters["health_worst_ms"] = latencies.empty() ? -1 : latencies.back();
        // The middle element after sorting, or the upper of the two middle ones: index 2 of 5
        // samples, index 2 of 4.
        state.counters["health_median_ms"] = latencies.empty() ? -1 : latencies[latencies.size() / 2];
        state.counters["requests_per_second"] = double(tally.completed) / seconds;
        state.counters["errors"] = double(tally.errors);
        state.counters["rss_before_kb"] = double(rssBefore);
        // Read while `standIn` still holds the running server; after its destructor there would be
        // no process to look up.
        state.counters["rss_after_kb"] = double(residentKilobytes(standIn.processId()));
    }
}
// One iteration is enough, as the body runs its own timed load of 8 seconds. Real time is used
// because the work happens in another process while this thread mostly waits.
BENCHMARK(BM_HealthUnderSignInsAndHugeBodies)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kReaders = 200;
constexpr int kReaderRunMilliseconds = 20000;

QByteArray authorizedGet(quint16 port, const char* path, const QByteArray& token) {
    return QByteArray("GET ") + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nAuthorization: Bearer " +
           token + "\r\nConnection: close\r\n\r\n";
}

void BM_ContextAndHomeUnderManyReaders(benchmark::State& state) {
    StandIn standIn;
    const quint16 port = standIn.port;
    if (port == 0) {
        state.SkipWithError("the sandbox server did not start");
        return;
    }
    const char* accounts[] = {"admin@demo.nuvra.local", "lab.admin@demo.nuvra.local", "lab.technician@demo.nuvra.local",
                              "teacher@demo.nuvra.local", "department.head@demo.nuvra.local"};
    std::vector<const char*> emails;
    // Readers share the five accounts in turn: reader 7 gets index 2, and 200 readers make 40
    // sessions per account.
    for (int i = 0; i < kReaders; ++i) emails.push_back(accounts[i % std::size(accounts)]);
    const std::vector<QByteArray> tokens = signInAll(port, emails);
    // One failed sign-in skips the benchmark, since a reader with an empty token would measure
    // refusals instead of pages.
    if (std::any_of(tokens.begin(), tokens.end(), [](const QByteArray& token) { return token.isEmpty(); })) {
        state.SkipWithError("a reader could not sign in");
        return;
    }

    for (auto _ : state) {
        std::vector<double> contextMs, homeMs, healthMs;
        qint64 completed = 0, errors = 0;
        std::vector<std::unique_ptr<Repeater>> clients;
        for (const QByteArray& token : tokens) {
            // The order matters: the callback files index 0 under context and the other index
            // under home.
            std::vector<QByteArray> requests{authorizedGet(port, "/api/v1/identity/context/", token),
                                             authorizedGet(port, "/api/v1/public-portals/home/authenticated-projection/", token)};
            clients.push_back(std::make_unique<Repeater>(port, std::move(requests), [&](size_t index, int status, double ms) {
                ++completed;
                if (status != 200) {
                    ++errors;
                    if (qEnvironmentVariableIsSet("BENCH_SANDBOX_VERBOSE"))
                        std::fprintf(stderr, "unexpected status %d\n", status);
                }
                (index == 0 ? contextMs : homeMs).push_back(ms);
            }));
        }
        clients.push_back(std::make_unique<Repeater>(
            port, healthRequest(port),
            [&](int status, double ms) {
                // The prober adds to the errors but not to `completed`, so requests per second
                // covers the context and home requests alone.
                if (status != 200) ++errors;
                healthMs.push_back(ms);
            },
            20));

        const double seconds = runClients(clients, kReaderRunMilliseconds);

        state.counters["requests_per_second"] = double(completed) / seconds;
        state.counters["context_p99_ms"] = percentile(contextMs, 0.99);
        state.counters["context_worst_ms"] = percentile(contextMs, 1.0);
        state.counters["home_p99_ms"] = percentile(homeMs, 0.99);
        state.counters["home_worst_ms"] = percentile(homeMs, 1.0);
        state.counters["health_worst_ms"] = percentile(healthMs, 1.0);
        state.counters["health_probes"] = double(healthMs.size());
        state.counters["errors"] = double(errors);
    }
}
BENCHMARK(BM_ContextAndHomeUnderManyReaders)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The core application is enough: the benchmarks need its event loop for sockets and timers, and
// draw nothing.
int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
