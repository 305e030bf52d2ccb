#pragma once

// For tests against the stand-in program run as its own process (the test
// target defines NUVRA_SANDBOX_SERVER, the program's path in the build).

#include "testing/build_file.h"
#include "testing/stand_in_process.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::testing {

// Starts the stand-in on a database of its own under a password made for the
// run, and signs one demo account in when the test names it. A test that sets
// up more once the stand-in runs does it in onStarted().
class StandInProcessFixture : public ::testing::Test {
protected:
    // `passwordWord` begins the run's password (it tells the runs apart in the stand-in's log);
    // `email`, when not empty, is signed in as `token` before onStarted();
    // `arguments` go to the program after the fixture's own.
    explicit StandInProcessFixture(const char* passwordWord, QString email = {}, QStringList arguments = {})
        : passwordWord_(QString::fromLatin1(passwordWord)), email_(std::move(email)), arguments_(std::move(arguments)) {}

    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        password = QStringLiteral("%1-%2-A1").arg(passwordWord_, QString::number(QRandomGenerator::global()->generate(), 16));
        const QString failure =
            standIn.start(data.filePath(QStringLiteral("sandbox.sqlite")), password, std::chrono::seconds(30), arguments_);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        if (!email_.isEmpty()) {
            token = standIn.signIn(email_, password);
            ASSERT_FALSE(token.isEmpty()) << email_.toStdString();
        }
        onStarted();
    }

    // What the test sets up once the stand-in runs.
    virtual void onStarted() {}

    QTemporaryDir data;
    QString password;
    QString token;
    StandInProcess standIn{buildFile(NUVRA_SANDBOX_SERVER)};

private:
    QString passwordWord_;
    QString email_;
    QStringList arguments_;
};

}  // namespace nuvra::testing
