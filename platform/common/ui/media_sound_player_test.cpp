/*
 * Tests the format hints and the idle state in this process, and the reaction to an incomplete
 * GStreamer in a child process. The child is this same test binary, filtered to the probe test,
 * because the back end is checked once per process and a crash must not take the runner down. The
 * parent links a chosen set of plugins into a temporary directory, passes a report path through an
 * environment variable, and then judges the exit state and the JSON report. The child-process
 * tests are built only when NUVRA_GSTREAMER_PLUGINS_DIR is defined.
 */
#include "platform/common/ui/media_sound_player.h"

#include "platform/common/ui/media_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace nuvra;

TEST(MediaSoundPlayerTest, FormatHints) {
    EXPECT_EQ(MediaSoundPlayer::formatHint("audio/mpeg"), "sound.mp3");
    // Covers upper case and a trailing parameter together; both have to go before the type is
    // compared.
    EXPECT_EQ(MediaSoundPlayer::formatHint("Audio/WAV; codecs=1"), "sound.wav");
    EXPECT_EQ(MediaSoundPlayer::formatHint("audio/ogg"), "sound.ogg");
    EXPECT_EQ(MediaSoundPlayer::formatHint("text/plain"), "");
    EXPECT_EQ(MediaSoundPlayer::formatHint(""), "");
}

// Holds with or without a usable back end: empty bytes and an empty URL are turned away after
// stop(), and a player without one returns early.
TEST(MediaSoundPlayerTest, NothingToPlayLeavesItStopped) {
    MediaSoundPlayer player;
    player.playBytes({}, "audio/wav");
    EXPECT_FALSE(player.isPlaying());
    player.playUrl(QUrl());
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

namespace {

// Carries the report path from parent to child. When it is unset, as in an ordinary run, the probe
// skips itself.
const char* const kReportVariable = "NUVRA_MEDIA_PROBE_REPORT";

// A short silent WAV file.
QByteArray silentWav() {
    // 800 bytes at 16000 bytes per second make 0.05 s of sound; zero is silence for signed 16-bit
    // samples.
    const QByteArray pcm(800, '\0');
    QByteArray wav("RIFF");
    // WAV header numbers are little-endian, so the lowest byte is appended first whatever the
    // machine's own byte order.
    const auto le32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xff));
    };
    const auto le16 = [&wav](quint16 v) {
        wav.append(char(v & 0xff));
        wav.append(char(v >> 8));
    };
    // The RIFF size leaves out its own 8-byte chunk header: 4 for "WAVE", 24 for the fmt chunk, 8
    // for the data header and 800 of samples give 836.
    le32(36 + quint32(pcm.size()));
    wav.append("WAVEfmt ");
    le32(16);
    // Format 1 is uncompressed PCM; the second 1 is the channel count.
    le16(1);
    le16(1);
    le32(8000);
    // Bytes per second must agree with the other fields: 8000 samples of one 2-byte channel give
    // 16000, and the next field is the 2-byte frame.
    le32(16000);
    le16(2);
    le16(16);
    wav.append("data");
    le32(quint32(pcm.size()));
    return wav + pcm;
}

// A function-local static, because a message handler is a plain function pointer and cannot
// capture a counter.
int& mediaWarnings() {
    static int count = 0;
    return count;
}

QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void countMediaWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The category may be null, so it is tested before the comparison. Only warnings of this one
    // category count; other Qt output does not disturb the total.
    if (type == QtWarningMsg && context.category != nullptr && qstrcmp(context.category, "nuvra.media") == 0) {
        ++mediaWarnings();
    }
    // Messages are passed on, so the child's output still shows them.
    if (previousHandler() != nullptr) previousHandler()(type, context, message);
}

}  // namespace

// Run only as the child of the test below, in the media environment it set up:
// uses players the way the application does and reports what happened.
TEST(MediaSoundPlayerProbe, ReportsWhatAPlayerDoes) {
    const QString reportPath = qEnvironmentVariable(kReportVariable);
    if (reportPath.isEmpty()) GTEST_SKIP() << "runs only inside the back-end test";
    previousHandler() = qInstallMessageHandler(countMediaWarnings);
    bool everPlaying = false;
    bool allCanPlay = true;
    // Three players in one process show that the warning is logged once per process and not once
    // per player.
    for (int round = 0; round < 3; ++round) {
        MediaSoundPlayer player;
        allCanPlay = allCanPlay && player.canPlay();
        player.playBytes(silentWav(), QStringLiteral("audio/wav"));
        QCoreApplication::processEvents();
        // Only a player that says it cannot play is checked here, so real playback on a complete
        // back end does not set the flag.
        if (!player.canPlay() && player.isPlaying()) everPlaying = true;
        // A file name that is not expected to exist also exercises the URL path and its error
        // handling.
        player.playUrl(QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("nuvra-missing-sound.wav"))));
        QCoreApplication::processEvents();
        if (!player.canPlay() && player.isPlaying()) everPlaying = true;
        player.stop();
    }
    // Restored before the report is built, so the count covers only what the players themselves
    // caused.
    qInstallMessageHandler(previousHandler());

    QJsonObject report;
    report["canPlay"] = MediaBackend::canPlay();
    report["playersCanPlay"] = allCanPlay;
    report["playingWhenSilent"] = everPlaying;
    report["warnings"] = mediaWarnings();
    report["missing"] = QJsonArray::fromStringList(MediaBackend::missingPlaybackElements());
    QFile file(reportPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(report).toJson());
}

#ifdef NUVRA_GSTREAMER_PLUGINS_DIR

namespace {

// Runs the probe above in a child process whose GStreamer sees only the
// installed plugins that `keep` accepts; a crash shows as an abnormal exit.
QJsonObject probeWithPlugins(const std::function<bool(const QString&)>& keep, QProcess::ExitStatus& status, int& exitCode) {
    QTemporaryDir dir;
    const QDir plugins(dir.filePath(QStringLiteral("plugins")));
    QDir().mkpath(plugins.path());
    const QDir installed(QStringLiteral(NUVRA_GSTREAMER_PLUGINS_DIR));
    // Links instead of copies: the child loads the installed plugins but finds only the accepted
    // names in its directory.
    for (const QString& name : installed.entryList({QStringLiteral("libgst*.so")}, QDir::Files)) {
        if (keep(name)) QFile::link(installed.filePath(name), plugins.filePath(name));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The plain and the _1_0 names are both set, because GStreamer 1.x prefers the versioned one
    // and an inherited value would otherwise win.
    env.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH"), plugins.path());
    env.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), plugins.path());
    // Emptied so that extra plugin directories from the caller's environment cannot bring back
    // what `keep` left out.
    env.insert(QStringLiteral("GST_PLUGIN_PATH"), QString());
    env.insert(QStringLiteral("GST_PLUGIN_PATH_1_0"), QString());
    // A private registry makes the child scan the linked plugins instead of using the user's
    // cached list, and leaves that cache alone.
    env.insert(QStringLiteral("GST_REGISTRY"), dir.filePath(QStringLiteral("registry.bin")));
    env.insert(QStringLiteral("GST_REGISTRY_1_0"), dir.filePath(QStringLiteral("registry.bin")));
    // An inherited choice could select a back end other than the one under test.
    env.remove(QStringLiteral("QT_MEDIA_BACKEND"));
    const QString reportPath = dir.filePath(QStringLiteral("report.json"));
    env.insert(QString::fromLatin1(kReportVariable), reportPath);

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MediaSoundPlayerProbe.ReportsWhatAPlayerDoes")});
    // Two minutes bound a child that hangs.
    if (!child.waitForFinished(120000)) child.kill();
    status = child.exitStatus();
    exitCode = child.exitCode();
    QFile file(reportPath);
    // No report means the probe did not get to its end; the callers assert that the object is not
    // empty.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList strings(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& item : value.toArray()) out << item.toString();
    return out;
}

}  // namespace

// A desktop whose media back end lacks elements (a fresh machine has only the
// GStreamer core) gets a silent player, one warning and no crash.
TEST(MediaSoundPlayerTest, StaysSilentAndLogsOnceWhenTheBackEndIsIncomplete) {
    // One plugin selection, with elements that must then be reported as missing.
    struct Case {
        const char* name;
        std::function<bool(const QString&)> keep;
        QStringList mustBeMissing;
    };
    // The second case does not list "queue", since the core elements plugin provides it.
    const Case cases[] = {
        {"no plugins at all", [](const QString&) { return false; }, {"uridecodebin", "queue", "audioconvert", "autoaudiosink"}},
        {"only the core elements",
         [](const QString& name) { return name == u"libgstcoreelements.so"; },
         {"uridecodebin", "audioconvert", "volume", "autoaudiosink"}},
        {"everything but the audio sink chooser",
         [](const QString& name) { return name != u"libgstautodetect.so"; },
         {"autoaudiosink"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from failing values, so the checks below pass only if the helper stored the
        // child's real outcome.
        QProcess::ExitStatus status = QProcess::CrashExit;
        int exitCode = -1;
        const QJsonObject report = probeWithPlugins(c.keep, status, exitCode);
        EXPECT_EQ(status, QProcess::NormalExit);
        // The child exits with a non-zero code when an assertion in the probe fails, for example
        // when the report cannot be written.
        EXPECT_EQ(exitCode, 0);
        ASSERT_FALSE(report.isEmpty());
        EXPECT_FALSE(report["canPlay"].toBool());
        EXPECT_FALSE(report["playersCanPlay"].toBool());
        EXPECT_FALSE(report["playingWhenSilent"].toBool());
        EXPECT_EQ(report["warnings"].toInt(), 1);
        const QStringList missing = strings(report["missing"]);
        for (const QString& element : c.mustBeMissing) EXPECT_TRUE(missing.contains(element)) << element.toStdString();
        // With a single plugin left out the list must match exactly, which also catches elements
        // wrongly reported; the wider cases only check that the named ones are in it.
        if (c.mustBeMissing.size() == 1) {
            EXPECT_EQ(missing, c.mustBeMissing);
        }
    }
}

// What setup installs is a complete back end: players are made and nothing is logged.
TEST(MediaSoundPlayerTest, TheInstalledBackEndIsComplete) {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    // Accepts all the installed plugins but still runs in the child, so that a fresh back-end
    // check and warning count are seen.
    const QJsonObject report = probeWithPlugins([](const QString&) { return true; }, status, exitCode);
    EXPECT_EQ(status, QProcess::NormalExit);
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(report.isEmpty());
    EXPECT_TRUE(report["canPlay"].toBool()) << QJsonDocument(report).toJson().toStdString();
    EXPECT_TRUE(report["playersCanPlay"].toBool());
    EXPECT_EQ(report["warnings"].toInt(), 0);
    EXPECT_TRUE(strings(report["missing"]).isEmpty());
}

#endif
