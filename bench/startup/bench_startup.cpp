// Cold start of the application inside the UI engine, each run a new
// process against the stand-in back end on loopback:
//   signin_ms    to the first frame of the sign-in screen (nobody signed in)
//   home_ms      to the first frame of home with a kept session restored
//   floor_ms     the same engine with a trivial application (the floor)
//   peak_rss_mb  the largest peak resident memory of those processes
// Needs a Secret Service for the kept session: without one the benchmark
// runs itself again under scripts/with_private_keyring.sh.

#include "host/engine/engine.h"
#include "host/engine/view_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using nuvra::engine::Engine;
using nuvra::engine::Project;
using nuvra::engine::ViewController;

// Measures cold start by having the program launch itself: a run without the child flag acts as
// the harness, and a run with it becomes one timed application start. The harness starts the back
// end, then launches children one at a time with a shared home folder. A child polls its own
// widget tree and prints one "ready" line with its peak memory once the awaited screen is visible.
// The parent stops its clock on that line, so the text printed in runChild and the parsing in
// Harness::launch must change together.
constexpr int kRuns = 5;
constexpr char kChildFlag[] = "--startup-child=";

// Reads the high-water mark of this process, which the kernel gives in kB: a line with 153600 kB
// yields 150.0. Returns 0 when the file or the line is absent.
double peakRssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The root is tested by itself because findChildren looks only at descendants. Hidden widgets of
// the same name are passed over, so a screen that is built but not yet shown does not count.
QWidget* visibleChild(QWidget* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name && root->isVisible()) return root;
    for (QWidget* widget : root->findChildren<QWidget*>(name)) {
        if (widget->isVisible()) return widget;
    }
    return nullptr;
}

// Child process: starts the engine and reports once `screen` is on screen.
int runChild(int argc, char** argv, const QString& mode) {
    QApplication application(argc, argv);
    Project project;
    project.applicationLibraryPath =
        mode == QLatin1String("floor") ? QStringLiteral(NUVRA_FLOOR_APP_LIBRARY) : QStringLiteral(NUVRA_APP_LIBRARY);
    auto controller = ViewController::create(1280, 800, Engine::create(project));
    if (!controller) return 2;
    controller->view()->nativeWindow()->resize(1280, 800);
    controller->view()->nativeWindow()->show();
    const QString password = qEnvironmentVariable("NUVRA_SANDBOX_DEMO_PASSWORD");
    bool typed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* root = controller->engine()->rootView();
        // The engine may not have a root view yet, in which case the next tick looks again.
        if (!root) return;
        auto report = [&] {
            QCoreApplication::processEvents();  // the frame with it painted
            std::printf("ready %.1f\n", peakRssMb());
            // Standard output is a pipe here and so is buffered in full. Without the flush the
            // line would leave only at exit, and the parent would count the shutdown as start
            // time.
            std::fflush(stdout);
            QCoreApplication::exit(0);
        };
        // The floor run waits for no named widget; the first root view is enough.
        if (mode == QLatin1String("floor")) return report();
        if (mode == QLatin1String("signin")) {
            if (visibleChild(root, QStringLiteral("auth_login_button"))) report();
            return;
        }
        if (mode == QLatin1String("home")) {
            if (visibleChild(root, QStringLiteral("homeOrgTitle"))) report();
            return;
        }
        // Prepare: sign in with a kept session and choose a facility once.
        if (!typed) {
            QWidget* email = visibleChild(root, QStringLiteral("auth_login_email"));
            QWidget* secret = visibleChild(root, QStringLiteral("auth_login_password"));
            auto* login = qobject_cast<QAbstractButton*>(visibleChild(root, QStringLiteral("auth_login_button")));
            // Nothing is typed until both fields and the button are visible, so a half-built form
            // is left for a later tick.
            if (!email || !secret || !login) return;
            QTest::keyClicks(email->findChild<QLineEdit*>(), QStringLiteral("admin@demo.nuvra.local"));
            QTest::keyClicks(secret->findChild<QLineEdit*>(), password);
            login->click();
            // Keeps the following ticks from typing into the form again while the sign-in is under
            // way.
            typed = true;
            return;
        }
        for (auto* button : root->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->objectName().startsWith(QLatin1String("facilitySelect:"))) {
                button->click();
                // Leaves the loop at once, since the click may change the very widgets being
                // walked. Home is looked for on a later tick, when no facility button is visible
                // any more.
                return;
            }
        }
        if (visibleChild(root, QStringLiteral("homeOrgTitle"))) report();
    });
    // The 2 ms interval is also the grain of the measurement: a screen can be up for about that
    // long before it is noticed.
    poll.start(2);
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
    return application.exec();
}

// One successful launch: wall time as seen by the parent, and the peak memory the child reported
// about itself.
struct Run {
    double ms = 0;
    double rssMb = 0;
};

// Owns the temporary folder and the back end process for one benchmark. start() must return true
// before launch() is called, because it fills in the program path, home folder, password and
// origin that the children are given.
class Harness {
public:
    bool start(const char* self) {
        self_ = QString::fromLocal8Bit(self);
        if (!data_.isValid()) return false;
        home_ = data_.filePath(QStringLiteral("home"));
        QDir().mkpath(home_);
        // The server and the children receive the same value through their environments, which is
        // what lets the prepare run sign in.
        password_ = QStringLiteral("Bench-%1-Pass!").arg(QDateTime::currentMSecsSinceEpoch());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUVRA_SANDBOX_DEMO_PASSWORD"), password_);
        sandbox_.setProcessEnvironment(environment);
        // Port 0 lets the system choose a free port, so the real one has to be read from the
        // server's output below.
        sandbox_.start(QStringLiteral(NUVRA_SANDBOX_SERVER),
                       {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                        data_.filePath(QStringLiteral("sandbox.sqlite")), QStringLiteral("--reset")});
        if (!sandbox_.waitForStarted(10000)) return false;
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        QString output;
        QElapsedTimer waited;
        waited.start();
        // Output is gathered across reads because the line may come in pieces. The wait ends with
        // the origin found, the server gone or 20 seconds passed.
        while (origin_.isEmpty() && waited.elapsed() < 20000 && sandbox_.state() == QProcess::Running) {
            sandbox_.waitForReadyRead(200);
            output += QString::fromUtf8(sandbox_.readAllStandardOutput());
            const auto match = listening.match(output);
            if (match.hasMatch()) origin_ = match.captured(1);
        }
        return !origin_.isEmpty();
    }

    // Stops the server before the members are destroyed, so that it no longer uses its database
    // when data_ removes the folder.
    ~Harness() {
        sandbox_.terminate();
        if (!sandbox_.waitForFinished(5000)) sandbox_.kill();
    }

    // Runs one child in the given mode. Returns nothing when it cannot be started or ends without
    // a ready line; the caller then simply has one sample fewer.
    std::optional<Run> launch(const QString& mode) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUVRA_API_ORIGIN"), origin_);
        environment.insert(QStringLiteral("NUVRA_SANDBOX_DEMO_PASSWORD"), password_);
        environment.insert(QStringLiteral("HOME"), home_);  // settings shared by the runs, not the user's
        // With neither display variable set, Qt draws offscreen, so the benchmark also runs on a
        // machine without a desktop.
        if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("WAYLAND_DISPLAY"))) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        child.setProcessEnvironment(environment);
        QElapsedTimer clock;
        // Started before the process is, so that creating it and loading its libraries are part of
        // the result.
        clock.start();
        child.start(self_, {QString::fromLatin1(kChildFlag) + mode});
        if (!child.waitForStarted(10000)) return std::nullopt;
        QByteArray out;
        while (!out.contains("ready ") && child.state() == QProcess::Running && clock.elapsed() < 60000) {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
        }
        // Taken when the ready line arrives, not at exit, so the child's shutdown stays out of the
        // time. The 50 ms above is only an upper limit, as the wait returns as soon as data comes.
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        child.waitForFinished(10000);
        // Picks up the rest of the line if the number was cut off from its "ready " prefix.
        out += child.readAllStandardOutput();
        const int at = out.indexOf("ready ");
        if (at < 0) {
            std::fprintf(stderr, "bench_startup: %s run failed: %s\n", qPrintable(mode),
                         child.readAllStandardError().constData());
            return std::nullopt;
        }
        // Skips the six characters of "ready ", so "ready 143.2" gives 143.2.
        return Run{ms, out.mid(at + 6).trimmed().toDouble()};
    }

private:
    QString self_;
    QTemporaryDir data_;
    QString home_;
    QString password_;
    QString origin_;
    QProcess sandbox_;
};

// Set in main before the benchmarks run, as a benchmark function receives nothing but its state.
// It points into a byte array that main keeps alive throughout.
const char* g_self = nullptr;

// Sorts its own copy. Five values give the third smallest, four give the upper of the two middle
// ones, and none gives -1, which marks a mode with no successful run.
double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_ColdStart(benchmark::State& state) {
    Harness harness;
    if (!harness.start(g_self)) {
        state.SkipWithError("the stand-in back end did not start");
        return;
    }
    std::vector<double> signin, home, floor;
    double peak = 0;
    for (auto _ : state) {
        auto collect = [&](const char* mode, std::vector<double>& into) {
            for (int i = 0; i < kRuns; ++i) {
                if (auto run = harness.launch(QString::fromLatin1(mode))) {
                    into.push_back(run->ms);
                    // The trivial application is left out of the peak, which is meant for the real
                    // one.
                    if (std::strcmp(mode, "floor") != 0) peak = std::max(peak, run->rssMb);
                }
            }
        };
        // The order matters: the children share one home folder, so the sign-in runs must come
        // before the prepare run leaves a session there, and the home runs after it.
        collect("floor", floor);
        collect("signin", signin);
        // One sign-in keeps the session; every later start restores it.
        harness.launch(QStringLiteral("prepare"));
        collect("home", home);
    }
    state.counters["signin_ms"] = median(signin);
    state.counters["home_ms"] = median(home);
    state.counters["floor_ms"] = median(floor);
    state.counters["peak_rss_mb"] = peak;
    // Standard output carries only the benchmark report (it may be JSON).
    std::fprintf(stderr,
                 "medians of %d runs: sign-in %.0f ms (goal < 600), home %.0f ms (goal < 1000), floor %.0f ms; "
                 "peak memory %.0f MB (goal < 150)\n",
                 kRuns, median(signin), median(home), median(floor), peak);
    if (home.empty()) std::fprintf(stderr, "home: no kept session could be restored (no Secret Service?)\n");
}
// One iteration already starts 16 processes, five for each of three modes and one to prepare, so
// the library must not choose a count itself.
BENCHMARK(BM_ColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// A session bus address is taken as a sign of the service. The second variable is set by main
// before it hands over to the script, which keeps the restarted program from handing over again.
bool secretServiceAvailable() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || !qEnvironmentVariableIsEmpty("NUVRA_BENCH_KEYRING");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Checked before anything else, so a child goes straight to the engine and never reaches
        // the keyring script or the benchmark library.
        if (std::strncmp(argv[i], kChildFlag, std::strlen(kChildFlag)) == 0) {
            return runChild(argc, argv, QString::fromLatin1(argv[i] + std::strlen(kChildFlag)));
        }
    }
    if (!secretServiceAvailable() && QFile::exists(QStringLiteral(NUVRA_KEYRING_SCRIPT))) {
        // A private keyring for the kept session of the home runs.
        qputenv("NUVRA_BENCH_KEYRING", "1");
        // The script gets the whole original command line, program name included, as its
        // arguments; execv needs the closing null.
        std::vector<char*> args{const_cast<char*>(NUVRA_KEYRING_SCRIPT)};
        for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        std::fflush(stdout);
        // Returns only on failure. The benchmark then goes on without the keyring, and the home
        // runs may yield no samples.
        execv(NUVRA_KEYRING_SCRIPT, args.data());
        std::perror("bench_startup: cannot run the keyring script");
    }
    QCoreApplication application(argc, argv);
    // The children are started from this full path, which unlike argv[0] does not depend on how
    // the program was called.
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    g_self = self.constData();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
