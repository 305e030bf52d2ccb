#pragma once

// The teacher pages against a real loopback server: the in-process stand-in
// as its demo teacher, or a scripted back end; the runtime keeps its copies
// in an in-memory keychain.

#include "modules/education/attendance/teacher_runtime.h"
#include "platform/common/clock.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/secure_store.h"
#include "platform/external/platform_file_environment.h"
#include "platform/network/client_test_support.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_family.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"

#include <QCoro/QCoroTimer>

#include <QCoreApplication>
#include <QPointer>
#include <QSize>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

namespace nuvra::attendance::testing {

// Pushed pages show on their own at `size`, each handed to `pushed` first;
// a push ends once its page goes away.
inline void pushPagesOnTheirOwn(QSize size, std::function<void(QWidget*)> pushed) {
    PlatformRoutingService::setFullPagePusher([size, pushed](QWidget*, QWidget* page) -> QCoro::Task<> {
        pushed(page);
        page->resize(size);
        page->show();
        for (QPointer<QWidget> guard(page); guard;) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(10));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
}

inline std::shared_ptr<TeacherRuntime> teacherRuntimeAt(SecureStore& keychain, const QUrl& base, const QString& token,
                                                        const QString& userId) {
    auto session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
    session->token = token;
    session->organization = nuvra::sandbox::demo::organizationId;
    PlatformApiClientOptions options;
    options.config = nuvra::testing::configFor(base);
    options.session = session;
    return nuvra::testing::runTask(
        TeacherRuntime::ensureFor(TeacherRuntimeSetup{&keychain, &SystemClock::instance(), QStringLiteral("tenant-demo"), userId,
                                                      PlatformApiClient(std::move(options)), std::nullopt}));
}

struct TeacherStandIn {
    TeacherStandIn() : server(nuvra::sandbox::testsupport::quickSettings()) {
        nuvra::sandbox::education::registerEducation(server);
        port = server.listen();
    }
    ~TeacherStandIn() { TeacherRuntime::drop(); }

    std::shared_ptr<TeacherRuntime> runtimeFor(const QString& userId) {
        return teacherRuntimeAt(keychain, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), server.mintAccessToken(userId),
                                userId);
    }

    nuvra::sandbox::SandboxServer server;
    quint16 port = 0;
    MemorySecureStore keychain;
};

// Every folder a download may land in is one temporary folder, and the
// save dialog is cancelled. The test resets the file environment after.
struct CancelledSaveEnvironment {
    CancelledSaveEnvironment() {
        dialog->saveAnswers.push_back(std::nullopt);
        PlatformFileEnvironment environment;
        environment.saveDialog = dialog;
        environment.downloadsFolder = [this] { return folder.path(); };
        environment.documentsFolder = [this] { return folder.path(); };
        environment.privateFolder = [this] { return folder.path(); };
        PlatformFileEnvironment::setCurrent(environment);
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedFileDialogService> dialog = std::make_shared<ScriptedFileDialogService>();
};

}  // namespace nuvra::attendance::testing
