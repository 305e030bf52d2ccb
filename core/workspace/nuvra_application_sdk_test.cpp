/*
 * Checks the SDK's validation and how its own record relates to the runtime registries. The
 * fixture names the reset functions of all three stores, and nothing is seeded, so a test sees
 * just what it registers. Several tests read both sides after a registration, because the SDK
 * keeps the last declaration while the runtime merges applications.
 */
#include "core/workspace/nuvra_application_sdk.h"

#include "core/workspace/application_runtime_registry.h"
#include "core/workspace/argument_error.h"
#include "core/workspace/screen_runtime_registry.h"
#include "testing/reset_around_test.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Builds a contract that passes validation unless the code, screens or version given break a rule.
// Two contracts with the same code also agree on title key and icon, so they merge unless a test
// changes one of these.
ApplicationContract contract(const QString& code, const QStringList& screens, const QString& version = "1.0.0") {
    ApplicationContract c;
    c.code = code;
    c.version = version;
    c.titleKey = QStringLiteral("apps.") + code.trimmed();
    c.icon = QStringLiteral("science");
    c.screenCodes = screens;
    return c;
}

class NuvraApplicationSdkTest
    : public testing::ResetAroundTest<&NuvraApplicationSDK::resetForTesting, &ApplicationRuntimeRegistry::resetForTesting,
                                      &ScreenRuntimeRegistry::resetForTesting> {};

struct ValidationCase {
    const char* name;
    QString code;
    QStringList screens;
    QString version;
    QStringList problems;
};

TEST_F(NuvraApplicationSdkTest, ValidationProblemsComeInTheirFixedOrder) {
    const QString empty = QStringLiteral("Application code cannot be empty.");
    const QString noScreens = QStringLiteral("Application must define at least one screen code.");
    // "2.10.3-rc1" passes because its beginning matches, "1.0" lacks the third number, and
    // "v1.0.0" fails on its first character. The last row shows the order: code, then screens,
    // then version.
    const ValidationCase cases[] = {
        {"valid", "lab", {"lab.a"}, "1.0.0", {}},
        {"pre-release suffix passes", "lab", {"lab.a"}, "2.10.3-rc1", {}},
        {"two spaces and no screens", "  ", {}, "1.0.0", {empty, noScreens}},
        {"two-part version", "lab", {"lab.a"}, "1.0", {"Version '1.0' must follow semantic versioning (e.g. 1.0.0)."}},
        {"version not at the start",
         "lab",
         {"lab.a"},
         "v1.0.0",
         {"Version 'v1.0.0' must follow semantic versioning (e.g. 1.0.0)."}},
        {"everything wrong", "", {}, "x", {empty, noScreens, "Version 'x' must follow semantic versioning (e.g. 1.0.0)."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NuvraApplicationSDK::validateContractCompliance(contract(c.code, c.screens, c.version)), c.problems) << c.name;
    }
}

TEST_F(NuvraApplicationSdkTest, AnInvalidContractIsRejectedWithAllProblemsAndNotStored) {
    try {
        NuvraApplicationSDK::registerApplication(contract(QStringLiteral("  "), {}));
        // Reached if nothing was thrown; FAIL then ends the test.
        FAIL() << "expected an argument error";
    } catch (const ArgumentError& error) {
        // The code is quoted untrimmed, so its two spaces join the one after "for" and three stand
        // before the colon.
        EXPECT_EQ(error.message(), QStringLiteral("SDK Contract Validation Failed for   : Application code cannot be empty., "
                                                  "Application must define at least one screen code."));
    }
    EXPECT_FALSE(NuvraApplicationSDK::registeredContract(QStringLiteral("  ")));
    // Validation throws before the runtime is called, so the rejected contract must be missing
    // there as well as in the SDK.
    EXPECT_TRUE(ApplicationRuntimeRegistry::getAllRegisteredApplications().isEmpty());
}

TEST_F(NuvraApplicationSdkTest, AValidContractIsKeptAsLastDeclaredAndMergedInTheRuntime) {
    EXPECT_TRUE(NuvraApplicationSDK::registerApplication(contract(QStringLiteral("lab"), {QStringLiteral("lab.a")})));
    // Same title key and icon as the first contract, with another screen, so the runtime merges
    // it.
    auto second = contract(QStringLiteral("lab"), {QStringLiteral("lab.b")});
    second.nameEn = QStringLiteral("Lab");
    EXPECT_TRUE(NuvraApplicationSDK::registerApplication(second));

    // The SDK side equals the second declaration alone, with lab.b as its one screen; the runtime
    // check below finds both screens.
    EXPECT_EQ(NuvraApplicationSDK::registeredContract(QStringLiteral("lab")), second);
    const auto runtime = ApplicationRuntimeRegistry::getAllRegisteredApplications();
    // Must hold before runtime[0] is read, hence ASSERT.
    ASSERT_EQ(runtime.size(), 1);
    EXPECT_EQ(runtime[0].screenCodes, (QStringList{QStringLiteral("lab.a"), QStringLiteral("lab.b")}));
}

TEST_F(NuvraApplicationSdkTest, ContractsTheRuntimeRefusesAreNotKept) {
    NuvraApplicationSDK::registerApplication(contract(QStringLiteral("lab"), {QStringLiteral("lab.a")}));
    // Valid by the SDK's own rules, so the refusal can come only from the runtime's identity
    // check.
    auto otherIcon = contract(QStringLiteral("lab"), {QStringLiteral("lab.b")});
    otherIcon.icon = QStringLiteral("biotech");
    EXPECT_THROW(NuvraApplicationSDK::registerApplication(otherIcon), ArgumentError);
    // Still the first declaration: the exception left registerApplication before the new contract
    // was stored.
    EXPECT_EQ(NuvraApplicationSDK::registeredContract(QStringLiteral("lab"))->icon, QStringLiteral("science"));

    ScreenContract first{QStringLiteral("s"), QStringLiteral("lab"), QStringLiteral("one"), {}, {}, {}, {}};
    ScreenContract second = first;
    // For screens the title key decides; the same code with another key is a conflict, even though
    // the other fields match.
    second.titleKey = QStringLiteral("two");
    NuvraApplicationSDK::registerScreen(first);
    EXPECT_THROW(NuvraApplicationSDK::registerScreen(second), ArgumentError);
    EXPECT_EQ(NuvraApplicationSDK::registeredScreenContract(QStringLiteral("s"))->titleKey, QStringLiteral("one"));
}

TEST_F(NuvraApplicationSdkTest, ScreensNeedACodeAndAnApplicationCode) {
    // Either part may be the blank one, and spaces or a tab count as blank.
    const std::pair<QString, QString> blanks[] = {{"", "lab"}, {"  ", "lab"}, {"lab.a", ""}, {"lab.a", " \t"}};
    for (const auto& [code, appCode] : blanks) {
        ScreenContract screen{code, appCode, QStringLiteral("t"), {}, {}, {}, {}};
        try {
            NuvraApplicationSDK::registerScreen(screen);
            ADD_FAILURE() << "accepted " << code.toStdString() << "/" << appCode.toStdString();
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Screen code and appCode must be non-empty."));
        }
        // In the last two rows the screen code itself is fine, so this shows that a blank
        // application code also keeps the screen out of the runtime.
        EXPECT_FALSE(ScreenRuntimeRegistry::isScreenRegistered(code));
    }
}

TEST_F(NuvraApplicationSdkTest, ARegisteredScreenReachesTheRuntimeAsAFieldCopy) {
    // Counts builder calls. The lambda captures it by reference, so a copy of the builder held by
    // the registry still raises this counter.
    int built = 0;
    ScreenContract screen{QStringLiteral("platform.my_work"),
                          QStringLiteral("platform"),
                          QStringLiteral("myWorkTitle"),
                          QStringLiteral("عملي"),
                          QStringLiteral("My Work"),
                          QStringLiteral("/my-work"),
                          [&built](QWidget*) -> QWidget* {
                              ++built;
                              return nullptr;
                          }};
    EXPECT_TRUE(NuvraApplicationSDK::registerScreen(screen));
    const auto runtime = ScreenRuntimeRegistry::screen(QStringLiteral("platform.my_work"));
    // The lines below dereference the optional, so the test must stop here if the screen is
    // missing.
    ASSERT_TRUE(runtime);
    EXPECT_EQ(runtime->appCode, QStringLiteral("platform"));
    EXPECT_EQ(runtime->titleAr, QStringLiteral("عملي"));
    EXPECT_EQ(runtime->route, QStringLiteral("/my-work"));
    // Calls the builder of the runtime's copy; the count of 1 shows that it is the declared one
    // and that registering did not run it.
    runtime->builder(nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(NuvraApplicationSDK::registeredScreenContract(QStringLiteral("platform.my_work")));
}

}  // namespace
}  // namespace nuvra
