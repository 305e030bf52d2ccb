// Drives the compiled application inside the UI engine against the stand-in
// back end, as a person would, and keeps a screenshot of every step.

#include "host/engine/engine.h"
#include "host/engine/view_controller.h"
#include "testing/run_task.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using nuvra::engine::Engine;
using nuvra::engine::Project;
using nuvra::engine::ViewController;
using nuvra::testing::waitUntil;

constexpr char kDemoEmail[] = "admin@demo.nuvra.local";

QString randomPassword() {
    QString password;
    for (int i = 0; i < 20; ++i) password += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return password + QStringLiteral("A1!");
}

class MainRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        password = randomPassword();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUVRA_SANDBOX_DEMO_PASSWORD"), password);
        sandbox.setProcessEnvironment(environment);
        sandbox.setProcessChannelMode(QProcess::SeparateChannels);
        sandbox.start(QStringLiteral(NUVRA_SANDBOX_SERVER),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                       data.filePath(QStringLiteral("sandbox.sqlite")), QStringLiteral("--reset")});
        ASSERT_TRUE(sandbox.waitForStarted(10000));
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        QString output;
        ASSERT_TRUE(waitUntil(
            [&] {
                output += QString::fromUtf8(sandbox.readAllStandardOutput());
                const auto match = listening.match(output);
                if (match.hasMatch()) origin = match.captured(1);
                return !origin.isEmpty() || sandbox.state() == QProcess::NotRunning;
            },
            20s));
        ASSERT_FALSE(origin.isEmpty()) << output.toStdString() << sandbox.readAllStandardError().toStdString();
        qputenv("NUVRA_API_ORIGIN", origin.toUtf8());

        artifacts = QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath()))
                        .filePath(QStringLiteral("main_road"));
        QDir().mkpath(artifacts);
    }

    void TearDown() override {
        controller.reset();
        qunsetenv("NUVRA_API_ORIGIN");
        sandbox.terminate();
        if (!sandbox.waitForFinished(5000)) sandbox.kill();
    }

    void startClient() {
        Project project;
        project.applicationLibraryPath = QStringLiteral(NUVRA_APP_LIBRARY);
        controller = ViewController::create(1280, 800, Engine::create(project));
        ASSERT_NE(controller, nullptr);
        controller->view()->nativeWindow()->resize(1280, 800);
        controller->view()->nativeWindow()->show();
        ASSERT_TRUE(waitUntil([&] { return controller->engine()->rootView() != nullptr; }, 25s));
    }

    QWidget* root() const { return controller->engine()->rootView(); }

    // The widget named `name` once it is on screen.
    template <typename T = QWidget>
    T* waitFor(const char* name, std::chrono::milliseconds limit = 20s) {
        T* found = nullptr;
        waitUntil(
            [&] {
                for (T* candidate : root()->findChildren<T*>(QString::fromLatin1(name))) {
                    if (candidate->isVisible()) found = candidate;
                }
                return found != nullptr;
            },
            limit);
        return found;
    }

    // Types as a person would, so the field's own handlers run.
    static void type(QWidget* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        auto* edit = field->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    void screenshot(const char* step) {
        QTest::qWait(300);  // let the screen settle (layouts, images, theme)
        const QString path = QDir(artifacts).filePath(QString::fromLatin1(step) + QStringLiteral(".png"));
        EXPECT_TRUE(controller->view()->nativeWindow()->grab().save(path)) << path.toStdString();
    }

    QTemporaryDir data;
    QProcess sandbox;
    QString origin;
    QString password;
    QString artifacts;
    std::unique_ptr<ViewController> controller;
};

TEST_F(MainRoad, SignInAndWorkOnTheHomeScreen) {
    startClient();
    ASSERT_EQ(root()->objectName(), QStringLiteral("nuvra_app_scaffold"));

    // Sign in with the demo account.
    auto* email = waitFor("auth_login_email");
    ASSERT_NE(email, nullptr);
    screenshot("01_sign_in");
    type(email, QString::fromLatin1(kDemoEmail));
    type(waitFor("auth_login_password"), password);
    auto* login = waitFor<QAbstractButton>("auth_login_button");
    ASSERT_NE(login, nullptr);
    login->click();
    const bool left = waitUntil([&] { return root()->findChild<QWidget*>("production_auth_screen") == nullptr; }, 20s);
    screenshot(left ? "02_signed_in" : "02_sign_in_failed");
    ASSERT_TRUE(left);
}

}  // namespace
