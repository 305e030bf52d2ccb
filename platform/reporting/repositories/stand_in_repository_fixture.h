#pragma once

#include "platform/network/client_test_support.h"
#include "platform/reporting/repositories/statistical_report_repository.h"
#include "sandbox/demo_seed.h"
#include "testing/build_file.h"
#include "testing/stand_in_process.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::reporting {

// A reporting repository signed in as a demo account of the stand-in, run as
// its own process on a fresh database (the test's folder names the program
// as NUVRA_SANDBOX_SERVER).
class StandInRepositoryTest : public ::testing::Test {
protected:
    explicit StandInRepositoryTest(QString email) : email_(std::move(email)) {}

    // Around the start, for the stand-in's environment switches.
    virtual void beforeStart() {}
    virtual void afterStart() {}

    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        password = QStringLiteral("Stand-%1-A1").arg(QRandomGenerator::global()->generate(), 0, 16);
        beforeStart();
        const QString failure = sandbox.start(data.filePath(QStringLiteral("sandbox.sqlite")), password);
        afterStart();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        repository = signedInAs(email_);
        ASSERT_NE(repository, nullptr);
    }

    // A repository of another demo account of the same stand-in; none when the sign-in failed.
    std::unique_ptr<StatisticalReportRepository> signedInAs(const QString& email) {
        const QString token = sandbox.signIn(email, password);
        if (token.isEmpty()) return nullptr;
        return std::make_unique<StatisticalReportRepository>(
            nuvra::testing::clientOn(QUrl(sandbox.origin()), token, sandbox::demo::organizationId));
    }

    const ReportingScope scope{sandbox::demo::tenantId, sandbox::demo::laboratoryFacilityId};
    QTemporaryDir data;
    nuvra::testing::StandInProcess sandbox{nuvra::testing::buildFile(NUVRA_SANDBOX_SERVER)};
    std::unique_ptr<StatisticalReportRepository> repository;
    QString password;

private:
    QString email_;
};

}  // namespace nuvra::reporting
