/*
 * Runs the server program as a child process and finds its address by reading what it prints. A
 * first start and a restart share one launch step; they differ in the port asked for and in
 * whether the database is reset. The database path, extra arguments and environment set by the
 * first start stay in the object, so a restart needs a start before it. Signing in uses the
 * address found at launch.
 */
#include "testing/stand_in_process.h"

#include "testing/run_task.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <memory>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>

#include <csignal>
#endif

namespace nuvra::testing {

namespace {
constexpr char kTestPasswordRounds[] = "1000";
}

StandInProcess::StandInProcess(QString serverPath) : serverPath_(std::move(serverPath)) {
    // Standard output is searched for the address, while standard error is kept apart for the
    // failure message.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_LINUX
    // A test that crashes never reaches the destructor: the server goes with it
    // instead of holding its port and database for the rest of the run.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
}

StandInProcess::~StandInProcess() { stop(); }

QString StandInProcess::start(const QString& databasePath, const QString& demoPassword, std::chrono::milliseconds limit,
                              const QStringList& extraArguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NUVRA_SANDBOX_DEMO_PASSWORD"), demoPassword);
    process_.setProcessEnvironment(environment);
    databasePath_ = databasePath;
    extraArguments_ = extraArguments;
    return launch(QStringLiteral("0"), {QStringLiteral("--reset")}, limit);
}

QString StandInProcess::restart(std::chrono::milliseconds limit) {
    stop();
    // The same port, so a client that held the address finds the server again.
    const QString port = origin_.section(u':', -1);
    origin_.clear();
    return launch(port.isEmpty() ? QStringLiteral("0") : port, {}, limit);
}

QString StandInProcess::launch(const QString& port, const QStringList& arguments, std::chrono::milliseconds limit) {
    process_.start(serverPath_, QStringList{QStringLiteral("--port"), port, QStringLiteral("--db"), databasePath_,
                                            QStringLiteral("--password-rounds"), QString::fromLatin1(kTestPasswordRounds)} +
                                    arguments + extraArguments_);
    if (!process_.waitForStarted(10000)) return QStringLiteral("the stand-in did not start: ") + process_.errorString();
    static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
    QString output;
    waitUntil(
        [&] {
            // Each read drains the pipe, so the pieces are gathered for the match and for the
            // failure message.
            output += QString::fromUtf8(process_.readAllStandardOutput());
            if (const auto match = listening.match(output); match.hasMatch()) origin_ = match.captured(1);
            // A server that exits early ends the wait at once instead of using up the limit.
            return !origin_.isEmpty() || process_.state() == QProcess::NotRunning;
        },
        limit);
    if (!origin_.isEmpty()) return {};
    return QStringLiteral("the stand-in did not report its address; it printed:\n") + output +
           QString::fromUtf8(process_.readAllStandardError());
}

void StandInProcess::stop() {
    // Makes a repeated stop harmless, as when the destructor follows an explicit one.
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // The server gets five seconds to end by itself before it is killed.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString StandInProcess::signIn(const QString& email, const QString& password) const {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(origin_ + QStringLiteral("/api/v1/identity/authenticate/")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    const QJsonObject body{{QStringLiteral("provider"), QStringLiteral("EMAIL")},
                           {QStringLiteral("email"), email},
                           {QStringLiteral("password"), password}};
    std::unique_ptr<QNetworkReply> reply(network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    // Waiting spins this thread's event loop, which the network reply needs to make progress.
    if (!waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(15))) return {};
    // A body that is not JSON, or has no token, falls through to an empty string, so a refusal
    // needs no check of its own.
    return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("access_token")).toString();
}

}  // namespace nuvra::testing
