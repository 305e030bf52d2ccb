/*
 * Turns command-line arguments and environment variables into SandboxOptions. The parser first
 * sorts out the arguments; then each setting takes its argument, or its variable where it has one,
 * and otherwise keeps the default from the struct. Small readers turn text into range-checked
 * numbers. A bad number, an unknown option and a stray argument all end in std::invalid_argument,
 * so callers have one type to catch. The environment comes in as a function, so nothing here reads
 * the process's own variables.
 */
#include "sandbox/sandbox_options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include <stdexcept>
#include <string>

namespace nuvra::sandbox {

namespace {

quint16 readPort(const QString& text) {
    bool ok = false;
    const uint port = text.toUInt(&ok);
    // toUInt() already reports "-1", "http" and empty text through `ok`, so only the upper bound
    // needs its own test. It must come before the cast, which would turn 70000 into 4464. Port 0
    // is accepted.
    if (!ok || port > 65535) throw std::invalid_argument("the port must be a number from 0 to 65535: " + text.toStdString());
    return quint16(port);
}

qint64 readSize(const QString& text) {
    bool ok = false;
    const qint64 size = text.toLongLong(&ok);
    if (!ok || size < 1) throw std::invalid_argument("the body limit must be a positive number of bytes: " + text.toStdString());
    return size;
}

int readRounds(const QString& text) {
    bool ok = false;
    const int rounds = text.toInt(&ok);
    // PBKDF2 takes time in proportion to its rounds, so the upper bound also caps how long one
    // hash can take. Both ends are allowed values.
    if (!ok || rounds < 1 || rounds > 10'000'000) {
        throw std::invalid_argument("the password rounds must be a number from 1 to 10000000: " + text.toStdString());
    }
    return rounds;
}

// A count of seconds from 1 to `most`; `what` names the option in the refusal.
int readSeconds(const QString& text, int most, const char* what) {
    bool ok = false;
    const int seconds = text.toInt(&ok);
    // With `most` 3600, "3600" passes and "3601" throws. Zero is refused too, so notifications
    // stay off only when their option is left out.
    if (!ok || seconds < 1 || seconds > most) {
        throw std::invalid_argument(std::string("the ") + what + " must be a number of seconds from 1 to " +
                                    std::to_string(most) + ": " + text.toStdString());
    }
    return seconds;
}

}  // namespace

// Only builds the path and creates no folder. Qt derives the location from the application and
// organization names, so these must be set before the call or the path changes.
QString defaultSandboxDatabasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/sandbox.sqlite");
}

SandboxOptions parseSandboxOptions(const QStringList& arguments, const std::function<QString(const char*)>& environment) {
    QCommandLineParser parser;
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."), QStringLiteral("port"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("SQLite database file."), QStringLiteral("file"));
    const QCommandLineOption reset(QStringLiteral("reset"), QStringLiteral("Start again from the demo data."));
    const QCommandLineOption maxBody(QStringLiteral("max-body-bytes"), QStringLiteral("Largest request body."),
                                     QStringLiteral("bytes"));
    const QCommandLineOption rounds(QStringLiteral("password-rounds"), QStringLiteral("PBKDF2 rounds of new password hashes."),
                                    QStringLiteral("rounds"));
    const QCommandLineOption gateway(QStringLiteral("gateway-port"),
                                     QStringLiteral("Also run a classroom gateway (TLS) on this port."), QStringLiteral("port"));
    const QCommandLineOption slotSeconds(QStringLiteral("edu-slot-seconds"),
                                         QStringLiteral("Slot length of new attendance sessions (default 15)."),
                                         QStringLiteral("seconds"));
    const QCommandLineOption notifySeconds(QStringLiteral("notify-every-seconds"),
                                           QStringLiteral("Add a notification for every demo user this often (default: never)."),
                                           QStringLiteral("seconds"));
    const QCommandLineOption addressSeconds(QStringLiteral("attachment-url-seconds"),
                                            QStringLiteral("Lifetime of signed support attachment addresses (default 900)."),
                                            QStringLiteral("seconds"));
    const QCommandLineOption holdDispatches(
        QStringLiteral("hold-dispatches"),
        QStringLiteral("Leave notification dispatches queued (the console then shows the pipeline's lag)."));
    parser.addOptions({port, db, reset, maxBody, rounds, gateway, slotSeconds, notifySeconds, addressSeconds, holdDispatches});
    // parse() only returns false on an error and leaves the text in errorText(); process() would
    // print it and exit the program. The first argument is skipped as the program name.
    if (!parser.parse(arguments)) throw std::invalid_argument(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty()) {
        throw std::invalid_argument("unexpected argument: " + parser.positionalArguments().first().toStdString());
    }

    SandboxOptions options;
    // An option that is set wins even when its value is empty: with `--port ""` the variable is
    // not asked, and the empty text then leaves the default 8765 in place.
    auto pick = [&](const QCommandLineOption& option, const char* variable) {
        return parser.isSet(option) ? parser.value(option) : environment(variable);
    };
    if (const QString v = pick(port, "NUVRA_SANDBOX_PORT"); !v.isEmpty()) options.port = readPort(v);
    if (const QString v = pick(db, "NUVRA_SANDBOX_DB"); !v.isEmpty()) options.databasePath = v;
    if (const QString v = pick(maxBody, "NUVRA_SANDBOX_MAX_BODY_BYTES"); !v.isEmpty()) options.maxBodyBytes = readSize(v);
    if (const QString v = pick(rounds, "NUVRA_SANDBOX_PASSWORD_ROUNDS"); !v.isEmpty())
        options.passwordHashIterations = readRounds(v);
    // From here on values go straight to their readers without a test for empty text, so
    // `--gateway-port ""` throws where `--port ""` keeps the default. The optional keeps "no
    // gateway" apart from port 0, which asks for a free one.
    if (parser.isSet(gateway)) options.gatewayPort = readPort(parser.value(gateway));
    if (parser.isSet(slotSeconds)) options.eduSlotSeconds = readSeconds(parser.value(slotSeconds), 3600, "slot length");
    if (parser.isSet(notifySeconds))
        options.notifyEverySeconds = readSeconds(parser.value(notifySeconds), 86400, "notification interval");
    if (parser.isSet(addressSeconds))
        options.attachmentUrlSeconds = readSeconds(parser.value(addressSeconds), 86400, "attachment address lifetime");
    options.reset = parser.isSet(reset);
    options.holdDispatches = parser.isSet(holdDispatches);
    // Has no argument, only the variable. Empty text is passed on as it is, and the server then
    // makes up a password at start.
    options.demoPassword = environment("NUVRA_SANDBOX_DEMO_PASSWORD");
    return options;
}

}  // namespace nuvra::sandbox
