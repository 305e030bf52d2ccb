#pragma once

// Shared by the teacher-side tests: the session service over a scripted
// loopback back end, a manual clock and a memory protected store.

#include "modules/education/attendance/data/education_api_test_support.h"
#include "modules/education/attendance/data/teacher_session_service.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <memory>

namespace nuvra::attendance::testing {

inline const QByteArray kKitSlotSecret = QByteArray(32, '\x22');
inline const QByteArray kKitSigningSeed = QByteArray(32, '\x11');

inline Json ok(const Json& data) { return Json{{"success", true}, {"data", data}}; }

inline Json kitJson(const QStringList& methods = {"qr", "code"}) {
    Json names = Json::array();
    for (const QString& m : methods) names.push_back(m.toStdString());
    return Json{{"session_id", "x1"},
                {"seed", kKitSlotSecret.toBase64().toStdString()},
                {"session_private_key", kKitSigningSeed.toBase64().toStdString()},
                {"step_s", 15},
                {"methods", names}};
}

struct TeacherFixture : ScriptedEducationApi {
    TeacherFixture() { service = std::make_unique<TeacherSessionService>(*api, secrets, clock); }

    nuvra::testing::Route& route(const char* method, const QString& path) {
        return backend.on(QString::fromLatin1(method), QStringLiteral("/api/v1/education/attendance") + path);
    }
    int hits(const char* method, const QString& path) const {
        return int(backend.requestsTo(QString::fromLatin1(method), QStringLiteral("/api/v1/education/attendance") + path).size());
    }
    QString stored(const QString& key) { return nuvra::testing::runTask(secrets.read(key)).value(); }
    bool has(const QString& key) { return nuvra::testing::runTask(secrets.read(key)).isFound(); }
    void store(const QString& key, const Json& value) {
        nuvra::testing::runTask(secrets.write(key, QString::fromStdString(value.dump())));
    }

    MemorySecureStore keychain;
    PlatformSecretStore secrets{keychain};
    std::unique_ptr<TeacherSessionService> service;
};

}  // namespace nuvra::attendance::testing
