#pragma once

// Student screens against the stand-in run as its own process: the department
// head signed in as `token`, student@'s runtime on a device of its own, and the
// interface in English.

#include "modules/education/attendance/presentation/student/student_stand_in_test_support.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/stand_in_process_fixture.h"

#include <QStandardPaths>

namespace nuvra::attendance::testing {

class StudentRoadFixture : public nuvra::testing::StandInProcessFixture {
protected:
    explicit StudentRoadFixture(const char* passwordWord)
        : StandInProcessFixture(passwordWord, QStringLiteral("department.head@demo.nuvra.local")) {
        // Qt's test mode moves the standard paths to separate locations, so a run leaves the
        // user's own settings and data alone.
        QStandardPaths::setTestModeEnabled(true);
    }
    void onStarted() override { nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en"))); }
    void TearDown() override {
        // The runtime was set up with a pointer to this fixture's keychain, so it is let go before
        // `device` is destroyed.
        StudentRuntime::drop();
        PlatformLocalizationEngine::resetForTesting();
    }

    // Each call signs in again, but the keychain and data folder stay those of `device`.
    std::shared_ptr<StudentRuntime> studentRuntime() {
        auto session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        session->token = standIn.signIn(QStringLiteral("student@demo.nuvra.local"), password);
        session->organization = nuvra::sandbox::demo::organizationId;
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(QUrl(standIn.origin()));
        options.session = session;
        return nuvra::testing::runTask(StudentRuntime::ensureFor(
            StudentRuntimeSetup{&device.keychain, &SystemClock::instance(), device.appData.path(), QStringLiteral("tenant-demo"),
                                nuvra::sandbox::education::educationdemo::studentUserId, PlatformApiClient(std::move(options))}));
    }

    StudentDevice device;
};

}  // namespace nuvra::attendance::testing
