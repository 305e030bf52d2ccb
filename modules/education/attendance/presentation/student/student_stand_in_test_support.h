#pragma once

// The student screens against the in-process stand-in: a runtime of a demo
// user with an in-memory keychain and its own application folder, and the
// signed token of the demo's open session.

#include "modules/education/attendance/student_runtime.h"
#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace nuvra::attendance::testing {

// A device of a student: its own keychain and folder.
struct StudentDevice {
    MemorySecureStore keychain;
    QTemporaryDir appData;
};

// The runtime setup of `userId` on `device`, signed in to the stand-in listening on `port`.
inline StudentRuntimeSetup studentSetupAt(nuvra::sandbox::SandboxServer& server, quint16 port, StudentDevice& device,
                                          const QString& userId) {
    auto session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
    session->token = server.mintAccessToken(userId);
    session->organization = nuvra::sandbox::demo::organizationId;
    PlatformApiClientOptions options;
    options.config = nuvra::testing::configFor(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    options.session = session;
    return StudentRuntimeSetup{&device.keychain,
                               &SystemClock::instance(),
                               device.appData.path(),
                               QStringLiteral("tenant-demo"),
                               userId,
                               PlatformApiClient(std::move(options))};
}

struct StudentStandIn {
    StudentStandIn() : server(nuvra::sandbox::testsupport::quickSettings()) {
        nuvra::sandbox::education::registerEducation(server);
        port = server.listen();
    }
    ~StudentStandIn() { StudentRuntime::drop(); }

    using Device = StudentDevice;

    StudentRuntimeSetup setupFor(Device& device, const QString& userId) { return studentSetupAt(server, port, device, userId); }
    std::shared_ptr<StudentRuntime> runtimeFor(Device& device, const QString& userId) {
        return nuvra::testing::runTask(StudentRuntime::ensureFor(setupFor(device, userId)));
    }

    // The QR the teacher's page shows now for the demo's open session.
    QString openSessionToken() {
        QSqlQuery q = server.database().run("SELECT seed, slot_secret FROM edu_sessions WHERE id = ?",
                                            {nuvra::sandbox::education::educationdemo::openSessionId});
        q.next();
        const QByteArray seed = QByteArray::fromBase64(q.value(0).toByteArray());
        const QByteArray slotSecret = QByteArray::fromBase64(q.value(1).toByteArray());
        const qint64 slot = slotFor(QDateTime::currentDateTimeUtc(), 15);
        const QString nonce = QString::fromLatin1(slotNonce(slotSecret, slot).toBase64());
        return signQrToken(seed, qrTokenBody(nuvra::sandbox::education::educationdemo::openSessionId, slot, nonce, slot * 15 + 30,
                                             std::nullopt));
    }

    nuvra::sandbox::SandboxServer server;
    quint16 port = 0;
};

}  // namespace nuvra::attendance::testing
