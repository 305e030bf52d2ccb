// The stand-in back end under hostile load: while clients keep 50 sign-ins
// (600,000 PBKDF2 rounds each) and bodies of 100,000 keys in flight, a
// prober asks the health endpoint every 20 ms. Counters: the prober's worst
// and median latency (goal: worst under 100 ms), requests per second,
// errors, and the server's resident memory before and after.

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

constexpr int kSignIns = 50;
constexpr int kBigBodySenders = 4;
constexpr int kRunMilliseconds = 8000;
const char* const kPassword = "Bench-Load-Pass-1";

struct Tally {
    qint64 completed = 0;
    qint64 errors = 0;
    std::vector<double> healthMs;
};

// One request at a time over its own connection, again and again until
// told to stop; each answer's status goes to `onAnswer`.
class Repeater {
public:
    Repeater(quint16 port, QByteArray request, std::function<void(int status, double ms)> onAnswer, int pauseMs = 0)
        : port(port), request(std::move(request)), onAnswer(std::move(onAnswer)), pauseMs(pauseMs) {}

    void start() { send(); }
    void stop() { stopped = true; }

private:
    void send() {
        if (stopped) return;
        socket = std::make_unique<QTcpSocket>();
        received.clear();
        QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(), [this] { socket->write(request); });
        QObject::connect(socket.get(), &QTcpSocket::readyRead, socket.get(), [this] {
            received += socket->readAll();
            if (received.indexOf("\r\n\r\n") >= 0) finish(received.mid(9, 3).toInt());
        });
        QObject::connect(socket.get(), &QTcpSocket::errorOccurred, socket.get(), [this](QAbstractSocket::SocketError) {
            if (received.indexOf("\r\n\r\n") < 0) finish(0);
        });
        clock.start();
        socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    void finish(int status) {
        if (done) return;
        done = true;
        onAnswer(status, double(clock.nsecsElapsed()) / 1e6);
        socket->disconnect();
        socket->abort();
        socket.release()->deleteLater();
        done = false;
        QTimer::singleShot(pauseMs, [this] { send(); });
    }

    quint16 port;
    QByteArray request;
    std::function<void(int, double)> onAnswer;
    int pauseMs;
    std::unique_ptr<QTcpSocket> socket;
    QByteArray received;
    QElapsedTimer clock;
    bool stopped = false;
    bool done = false;
};

QByteArray post(quint16 port, const char* path, const QByteArray& body, const QByteArray& extra = {}) {
    return QByteArray("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\nContent-Type: application/json\r\nConnection: close\r\n" + extra +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray bodyWithKeys(int count) {
    QByteArray text = R"({"id":"bench-package","family_code":"bench","package_json":{)";
    for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":0";
    return text + "}}";
}

qint64 residentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A signed-in administrator's bearer token, for the endpoint that reads big bodies.
QByteArray adminToken(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000)) return {};
    const nlohmann::json body{{"provider", "EMAIL"}, {"email", "admin@demo.nuvra.local"}, {"password", kPassword}};
    socket.write(post(port, "/api/v1/identity/authenticate/", QByteArray::fromStdString(body.dump())));
    QByteArray got;
    while (socket.waitForReadyRead(30000)) got += socket.readAll();
    const auto json = nlohmann::json::parse(got.mid(got.indexOf("\r\n\r\n") + 4).toStdString(), nullptr, false);
    return json.is_object() && json.contains("access_token") ? QByteArray::fromStdString(json["access_token"].get<std::string>())
                                                             : QByteArray();
}

void BM_HealthUnderSignInsAndHugeBodies(benchmark::State& state) {
    QTemporaryDir data;
    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NUVRA_SANDBOX_DEMO_PASSWORD"), QString::fromLatin1(kPassword));
    server.setProcessEnvironment(environment);
    server.start(QStringLiteral(NUVRA_SANDBOX_SERVER),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                  data.filePath(QStringLiteral("sandbox.sqlite")), QStringLiteral("--reset")});
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    QString output;
    quint16 port = 0;
    while (port == 0 && server.waitForReadyRead(20000)) {
        output += QString::fromUtf8(server.readAllStandardOutput());
        if (const auto m = listening.match(output); m.hasMatch()) port = quint16(m.captured(1).toUInt());
    }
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
        const qint64 rssBefore = residentKilobytes(server.processId());
        Tally tally;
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
        for (int i = 0; i < kSignIns; ++i) clients.push_back(std::make_unique<Repeater>(port, signIn, expect({200, 429})));
        const QByteArray huge =
            post(port, "/api/v1/organizations/theme-packages/", bodyWithKeys(100000),
                 "Authorization: Bearer " + token + "\r\nX-Organization-Id: 6f1c2a10-0000-4000-8000-000000000010\r\n");
        for (int i = 0; i < kBigBodySenders; ++i) clients.push_back(std::make_unique<Repeater>(port, huge, expect({413})));
        const QByteArray health =
            "GET /api/v1/health/ HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nConnection: close\r\n\r\n";
        // The prober waits 20 ms between requests.
        clients.push_back(std::make_unique<Repeater>(
            port, health,
            [&tally](int status, double ms) {
                ++tally.completed;
                if (status != 200) ++tally.errors;
                tally.healthMs.push_back(ms);
            },
            20));

        QElapsedTimer elapsed;
        elapsed.start();
        for (auto& c : clients) c->start();
        while (elapsed.elapsed() < kRunMilliseconds) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        for (auto& c : clients) c->stop();
        const double seconds = double(elapsed.elapsed()) / 1000.0;
        QElapsedTimer drain;
        drain.start();
        while (drain.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        std::vector<double> latencies = tally.healthMs;
        std::sort(latencies.begin(), latencies.end());
        state.counters["health_probes"] = double(latencies.size());
        state.counters["health_worst_ms"] = latencies.empty() ? -1 : latencies.back();
        state.counters["health_median_ms"] = latencies.empty() ? -1 : latencies[latencies.size() / 2];
        state.counters["requests_per_second"] = double(tally.completed) / seconds;
        state.counters["errors"] = double(tally.errors);
        state.counters["rss_before_kb"] = double(rssBefore);
        state.counters["rss_after_kb"] = double(residentKilobytes(server.processId()));
    }
    server.terminate();
    if (!server.waitForFinished(5000)) server.kill();
}
BENCHMARK(BM_HealthUnderSignInsAndHugeBodies)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
