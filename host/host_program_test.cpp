// Runs the built program in a copied run folder, with the placeholder
// application as data/libapp.so.
#include "testing/build_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// NUVRA_RUNTIME_DIR chooses the run folder to test; unset or empty, the folder holding the built
// program is used.
QString runtimeDir() {
    const QString fromEnv = qEnvironmentVariable("NUVRA_RUNTIME_DIR");
    return fromEnv.isEmpty() ? QFileInfo(nuvra::testing::buildFile(NUVRA_HOST_PROGRAM)).absolutePath() : fromEnv;
}

// The defaults describe a program that never started: run() returns them as they are, and a test
// then stops at its check of finished.
struct ProgramRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString stdErr;
    bool finished = false;
};

// Every test works on its own copy of the run folder, so it can delete or replace libraries
// without touching the build or another test.
class HostProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QDir source(runtimeDir());
        const QStringList files =
            source.entryList({QStringLiteral("nuvra_frontend_workspace"), QStringLiteral("lib*.so")}, QDir::Files);
        // A wrong or missing folder gives an empty list, so it is reported here with its path
        // instead of as a failed start later.
        ASSERT_TRUE(files.contains(QStringLiteral("nuvra_frontend_workspace"))) << source.path().toStdString();
        for (const QString& file : files) {
            // QFile::copy takes the permissions along, so the copied program stays executable.
            ASSERT_TRUE(QFile::copy(source.filePath(file), dir.filePath(file))) << file.toStdString();
        }
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data")));
        // The placeholder gets the name that projectFromDataFolder() expects outside Windows, so
        // the program loads it like the real application.
        ASSERT_TRUE(
            QFile::copy(nuvra::testing::buildFile(NUVRA_PLACEHOLDER_APP), dir.filePath(QStringLiteral("data/libapp.so"))));
        reportPath = dir.filePath(QStringLiteral("report.json"));
    }

    // Starts the program and collects its result, waiting at most 10 seconds for the start and 30
    // for the end.
    ProgramRun run(const QString& program, const QStringList& arguments, QProcessEnvironment env) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QDir::tempPath());  // the program must not depend on it
        process.start();
        ProgramRun result;
        if (!process.waitForStarted(10000)) {
            return result;
        }
        result.finished = process.waitForFinished(30000);
        // A program that hangs is killed and waited for again before its QProcess goes away.
        // finished stays false, so the test fails even though an exit code is filled in below.
        if (!result.finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        result.exitCode = process.exitCode();
        result.status = process.exitStatus();
        result.stdErr = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    ProgramRun runHost(const QStringList& arguments, const QProcessEnvironment& env) {
        return run(dir.filePath(QStringLiteral("nuvra_frontend_workspace")), arguments, env);
    }

    // Starts from the caller's environment but fixes what would change the outcome: no screen is
    // needed, the report lands in the test's folder, and a failure mode or scale factor set
    // outside is dropped. Tests that want one of those insert it afterwards.
    QProcessEnvironment environment(int closeAfterMs = 0) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("NUVRA_PLACEHOLDER_REPORT"), reportPath);
        env.insert(QStringLiteral("NUVRA_PLACEHOLDER_CLOSE_AFTER_MS"), QString::number(closeAfterMs));
        env.remove(QStringLiteral("NUVRA_PLACEHOLDER_FAIL"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        return env;
    }

    // A missing file and unreadable JSON both give an empty object, so tests check isEmpty()
    // before they trust single values.
    QJsonObject report() const {
        QFile file(reportPath);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // A value that is no array gives an empty list, and an item that is no string becomes an empty
    // string, so a malformed report shows up as a mismatch.
    static QStringList strings(const QJsonValue& value) {
        QStringList out;
        for (const auto& item : value.toArray()) {
            out << item.toString();
        }
        return out;
    }

    QTemporaryDir dir;
    QString reportPath;
};

// The list mixes spaces, right-to-left text, a character outside the basic plane and an empty
// argument. The pair -style fusion is an option QApplication would strip from argv, so it arrives
// only if the arguments are read before that object exists.
TEST_F(HostProgram, HandsTheArgumentsToTheEntryUnchangedAndExitsZeroOnClose) {
    const QStringList arguments{QStringLiteral("one"),
                                QStringLiteral("two words"),
                                QStringLiteral("مرحبا بالعالم"),
                                QStringLiteral("naïve 😀"),
                                QString(),
                                QStringLiteral("-style"),
                                QStringLiteral("fusion"),
                                QString(40000, QLatin1Char('x'))};
    const ProgramRun result = runHost(arguments, environment(50));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.status, QProcess::NormalExit);
    EXPECT_EQ(result.exitCode, 0) << result.stdErr.toStdString();

    QStringList expected = arguments;
    // The one exception to unchanged: the text of 40000 characters arrives cut to 32767, while the
    // other seven arguments must match exactly.
    expected.last() = QString(32767, QLatin1Char('x'));
    const QJsonObject seen = report();
    ASSERT_FALSE(seen.isEmpty()) << result.stdErr.toStdString();
    EXPECT_EQ(strings(seen["arguments"]), expected);
    EXPECT_EQ(seen["windowTitle"].toString(), QStringLiteral("nuvra_frontend_workspace"));
}

TEST_F(HostProgram, InvalidUtf8ArgumentsArriveEmptyInTheirPlace) {
    // Bytes that are no UTF-8 can only be passed through a shell.
    const QString script = QStringLiteral("exec \"$0\" one \"$(printf '\\377x')\" three");
    // With -c, the shell takes the first word after the script as $0, here the program's path.
    // exec replaces the shell with the program, so the exit code is the program's own. printf
    // turns \377 into the byte 0xFF, which never occurs in UTF-8.
    const ProgramRun result =
        run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, dir.filePath(QStringLiteral("nuvra_frontend_workspace"))},
            environment(0));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.stdErr.toStdString();
    // The bad argument is emptied but not dropped, so "three" keeps its third place.
    EXPECT_EQ(strings(report()["arguments"]), QStringList({"one", "", "three"}));
}

TEST_F(HostProgram, RegistersThePluginsInOrderBeforeContentAndShowsOnlyOnTheFirstFrame) {
    const ProgramRun result = runHost({}, environment(0));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.stdErr.toStdString();
    const QJsonObject seen = report();
    ASSERT_FALSE(seen.isEmpty());

    const QStringList plugins{"nuvra.audio_playback", "nuvra.firebase_core", "nuvra.ble_peripheral", "nuvra.ble_central",
                              "nuvra.secure_storage", "nuvra.geolocation",   "nuvra.printing",       "nuvra.audio_recording",
                              "nuvra.url_launcher",   "nuvra.webview"};
    EXPECT_EQ(strings(seen["registrations"]), plugins);
    // Each plugin must log its registrar and then its attachment before the next one begins: ten
    // plugins give 20 events, and the four below make 24. The lists are compared whole, so an
    // extra or swapped event fails too.
    QStringList expectedEvents;
    for (const QString& name : plugins) {
        expectedEvents << QStringLiteral("registrar ") + name << QStringLiteral("attached ") + name;
    }
    expectedEvents << "view embedded"
                   << "entry started"
                   << "root view installed"
                   << "first frame";
    EXPECT_EQ(strings(seen["events"]), expectedEvents);

    // The fallback values are the opposite of what is expected, so a key missing from the report
    // fails the check instead of passing it.
    EXPECT_FALSE(seen["visibleAtRunApp"].toBool(true));
    EXPECT_TRUE(seen["visibleAfterFirstFrame"].toBool(false));
}

// The window's geometry is in logical pixels and must not change with the scale; only the ratio
// does. At 1.5 the same 1280 by 720 window covers 1920 by 1080 device pixels.
TEST_F(HostProgram, KeepsTheLogicalGeometryAndScalesByTheScreensRatio) {
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        // Both passes share one report path; without this, the second could read the first one's
        // report.
        QFile::remove(reportPath);
        QProcessEnvironment env = environment(0);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        // Only the scaled pass asks for a screenshot, and only when NUVRA_ARTIFACTS_DIR names a
        // folder that exists or can be made.
        if (scale == 1.5) {
            const QString artifacts = qEnvironmentVariable("NUVRA_ARTIFACTS_DIR");
            if (!artifacts.isEmpty() && QDir().mkpath(artifacts)) {
                env.insert(QStringLiteral("NUVRA_PLACEHOLDER_SCREENSHOT"),
                           QDir(artifacts).filePath(QStringLiteral("host_window.png")));
            }
        }
        const ProgramRun result = runHost({QStringLiteral("geometry")}, env);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.stdErr.toStdString();
        const QJsonObject seen = report();
        ASSERT_FALSE(seen.isEmpty());
        const QJsonArray geometry = seen["geometry"].toArray();
        // Stops here on a short array, so the four indexes below are in range.
        ASSERT_EQ(geometry.size(), 4);
        EXPECT_EQ(QRect(geometry[0].toInt(), geometry[1].toInt(), geometry[2].toInt(), geometry[3].toInt()),
                  QRect(10, 10, 1280, 720));
        EXPECT_DOUBLE_EQ(seen["devicePixelRatio"].toDouble(), scale);
    }
}

TEST_F(HostProgram, WithoutTheApplicationLibraryExitsOneWithTheControllerMessage) {
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("data/libapp.so"))));
    const ProgramRun result = runHost({}, environment(0));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.status, QProcess::NormalExit);
    EXPECT_EQ(result.exitCode, 1);
    // Splitting into lines asks for the message as a whole line of its own, whatever else Qt or
    // the platform prints around it.
    EXPECT_TRUE(result.stdErr.split(QLatin1Char('\n')).contains(QStringLiteral("Failed to create view controller.")))
        << result.stdErr.toStdString();
    // The placeholder writes the report, so no file means that the application did not get to run.
    EXPECT_FALSE(QFile::exists(reportPath));
}

TEST_F(HostProgram, AnApplicationLibraryWithoutEntryExitsOne) {
    const QString app = dir.filePath(QStringLiteral("data/libapp.so"));
    ASSERT_TRUE(QFile::remove(app));
    // A plugin library loads like any shared library but is not an application, so this reaches
    // the missing entry rather than a missing file. The old file is removed first because
    // QFile::copy does not overwrite.
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("libnuvra_plugin_printing.so")), app));
    const ProgramRun result = runHost({}, environment(0));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.stdErr.split(QLatin1Char('\n')).contains(QStringLiteral("Failed to create view controller.")));
}

// An entry that returns a failure and one that throws must end alike. NormalExit shows that the
// exception did not crash the process.
TEST_F(HostProgram, AFailingEntryEndsTheProgramWithOne) {
    for (const char* mode : {"return", "throw"}) {
        SCOPED_TRACE(mode);
        QProcessEnvironment env = environment(0);
        env.insert(QStringLiteral("NUVRA_PLACEHOLDER_FAIL"), QString::fromLatin1(mode));
        const ProgramRun result = runHost({}, env);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.status, QProcess::NormalExit);
        EXPECT_EQ(result.exitCode, 1) << result.stdErr.toStdString();
        EXPECT_FALSE(QFile::exists(reportPath));
    }
}

TEST_F(HostProgram, AMissingPluginLibraryStopsTheProgramBeforeItsEntry) {
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("libnuvra_plugin_geolocation.so"))));
    const ProgramRun result = runHost({}, environment(0));
    ASSERT_TRUE(result.finished);
    // The exit code only has to differ from zero here, unlike the exact 1 in the other failure
    // tests; the error text must name the missing library.
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.stdErr.contains(QStringLiteral("libnuvra_plugin_geolocation.so"))) << result.stdErr.toStdString();
    EXPECT_FALSE(QFile::exists(reportPath));
}

TEST_F(HostProgram, WithoutAnyDisplayPrintsHowToRunAndExitsOne) {
    QProcessEnvironment env = environment(0);
    // canOpenWindows() goes on if any one of these three variables is set, so all must go,
    // including the offscreen platform that environment() put in.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const ProgramRun result = runHost({}, env);
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.status, QProcess::NormalExit);
    EXPECT_EQ(result.exitCode, 1);
    // Both texts come from the hint canOpenWindows() fills in, one for each way of running without
    // a display.
    EXPECT_TRUE(result.stdErr.contains(QStringLiteral("xvfb-run"))) << result.stdErr.toStdString();
    EXPECT_TRUE(result.stdErr.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen")));
    EXPECT_FALSE(QFile::exists(reportPath));
}

}  // namespace
