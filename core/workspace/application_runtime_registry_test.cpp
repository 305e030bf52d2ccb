/*
 * Checks how the application registry seeds, merges, orders and refuses contracts. The fixture
 * starts each test from the five seeded applications, and the tests then register further
 * contracts, directly or through NuvraApplicationSDK, and read the result back by code. Merge
 * behaviour is covered by a table whose rows each start from a fresh seed. The last test needs no
 * registry and checks the contract value types themselves.
 */
#include "core/workspace/application_runtime_registry.h"

#include "core/workspace/argument_error.h"
#include "core/workspace/nuvra_application_sdk.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The registries are process-wide, so state left by one test would be seen by the next; the
// fixture clears them on both sides of a test.
class ApplicationRuntimeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationRuntimeRegistry::resetForTesting();
        NuvraApplicationSDK::resetForTesting();
        // Seeding has to follow the resets, which would otherwise wipe the seeds. It goes straight
        // to the runtime registry, so the SDK holds no declaration for these five.
        ApplicationRuntimeRegistry::seedSystemApplications();
    }
    void TearDown() override {
        ApplicationRuntimeRegistry::resetForTesting();
        NuvraApplicationSDK::resetForTesting();
    }

    // Looks up any registered application by code, not just the seeded ones, and returns it in its
    // current merged state.
    static ApplicationContract seeded(const QString& code) {
        for (const auto& app : ApplicationRuntimeRegistry::getAllRegisteredApplications()) {
            if (app.code == code) return app;
        }
        // ADD_FAILURE records the failure and carries on; FAIL would not compile here, since it
        // returns without a value and this function must return a contract.
        ADD_FAILURE() << "not registered: " << code.toStdString();
        return {};
    }

    // Codes in registry order, so that comparing the whole list checks positions as well as
    // membership.
    static QStringList codes() {
        QStringList all;
        for (const auto& app : ApplicationRuntimeRegistry::getAllRegisteredApplications()) all << app.code;
        return all;
    }
};

// A declaration of `code` with the identity fields every registration names.
ApplicationContract declaration(const QString& code, const QString& titleKey, const QString& icon,
                                const QStringList& screens = {}) {
    ApplicationContract contract;
    contract.code = code;
    contract.titleKey = titleKey;
    contract.icon = icon;
    contract.screenCodes = screens;
    return contract;
}

// Shares code, title key and icon with the laboratory seed, so it merges instead of conflicting.
// The version, names, order and screens differ from the seed to show which of them a merge takes
// over.
ApplicationContract laboratoryDeclaration() {
    ApplicationContract lab =
        declaration(QStringLiteral("laboratory"), QStringLiteral("apps.laboratory"), QStringLiteral("science"));
    lab.version = QStringLiteral("2.0.0");
    lab.nameAr = QStringLiteral("منظومة المختبر الشاملة");
    lab.nameEn = QStringLiteral("Universal Laboratory Engine");
    lab.order = 9;
    // Six of these nine codes are already seeded; the shell, command center and report builder
    // screens are new and sit between the known ones.
    lab.screenCodes = {"laboratory.shell",          "laboratory.requests",   "laboratory.samples",
                       "laboratory.command_center", "laboratory.work_items", "laboratory.results",
                       "laboratory.reports",        "laboratory.catalog",    "laboratory.report_builder"};
    lab.reportingConsumer = ReportingConsumerContract{QStringLiteral("laboratory.construction"),
                                                      QStringLiteral("lab.dynamic_report_builder"), std::nullopt};
    return lab;
}

TEST_F(ApplicationRuntimeRegistryTest, SeedsTheFiveSystemApplicationsInOrder) {
    // The parentheses around the list are needed: without them the macro would take the commas
    // inside the braces as argument separators.
    EXPECT_EQ(codes(), (QStringList{"laboratory", "pharmacy", "radiology", "finance", "hr"}));
    const auto finance = seeded(QStringLiteral("finance"));
    EXPECT_EQ(finance.titleKey, QStringLiteral("apps.finance"));
    EXPECT_EQ(finance.nameAr, QStringLiteral("المالية والفواتير"));
    EXPECT_EQ(finance.nameEn, QStringLiteral("Finance & Billing"));
    EXPECT_EQ(finance.icon, QStringLiteral("account_balance_wallet"));
    EXPECT_EQ(finance.order, 4);
    // Version and status are not set by the seeding code, so these two checks rest on the defaults
    // of ApplicationContract.
    EXPECT_EQ(finance.version, QStringLiteral("1.0.0"));
    EXPECT_EQ(finance.status, ApplicationLifecycleStatus::active);
    EXPECT_EQ(finance.screenCodes, (QStringList{"finance.invoices", "finance.payments", "finance.billing"}));
    EXPECT_FALSE(finance.reportingConsumer);
}

// Goes through the SDK, so the declaration must pass validation before it reaches the merge.
TEST_F(ApplicationRuntimeRegistryTest, TheLaboratoryDeclarationMergesIntoTheSeededContract) {
    NuvraApplicationSDK::registerApplication(laboratoryDeclaration());

    EXPECT_EQ(codes().first(), QStringLiteral("laboratory"));
    const auto lab = seeded(QStringLiteral("laboratory"));
    // The declaration asked for order 9 and version 2.0.0; the values of the first registration
    // stay.
    EXPECT_EQ(lab.order, 1);
    EXPECT_EQ(lab.version, QStringLiteral("1.0.0"));
    EXPECT_EQ(lab.icon, QStringLiteral("science"));
    EXPECT_EQ(lab.nameAr, QStringLiteral("منظومة المختبر الشاملة"));
    EXPECT_EQ(lab.nameEn, QStringLiteral("Universal Laboratory Engine"));
    // The six seeded codes keep their places and the three new ones follow in the order declared,
    // so shell comes seventh although it was declared first.
    EXPECT_EQ(lab.screenCodes, (QStringList{"laboratory.requests", "laboratory.samples", "laboratory.work_items",
                                            "laboratory.results", "laboratory.reports", "laboratory.catalog", "laboratory.shell",
                                            "laboratory.command_center", "laboratory.report_builder"}));
    // ASSERT stops the test here, because the next lines dereference the optional.
    ASSERT_TRUE(lab.reportingConsumer);
    EXPECT_EQ(lab.reportingConsumer->applicationCode, QStringLiteral("laboratory.construction"));
    EXPECT_EQ(lab.reportingConsumer->reportBuilderPageId, QStringLiteral("lab.dynamic_report_builder"));
}

// Each row registers one more contract for the seeded pharmacy and lists the names, codes and
// consumer expected afterwards.
TEST_F(ApplicationRuntimeRegistryTest, MergeRuleTable) {
    struct Case {
        const char* name;
        QString nameEn;
        QStringList screens;
        QStringList additional;
        bool withReporting;
        QString expectedNameEn;
        QStringList expectedScreens;
        QStringList expectedAdditional;
        bool expectReporting;
    };
    const QStringList seededScreens{"pharmacy.prescriptions", "pharmacy.dispensing", "pharmacy.inventory"};
    // In the third row pharmacy.inventory is already known, the first pharmacy.pos is appended and
    // the second is skipped, giving four codes. The first and last rows both bring a new name and
    // no codes: "Other" is dropped as nothing else is there to merge, while "Renamed" is taken
    // because a reporting consumer comes with it.
    const Case cases[] = {
        {"nothing to merge changes nothing", "Other", {}, {}, false, "Pharmacy", seededScreens, {}, false},
        {"empty names keep the old ones",
         "",
         {"pharmacy.pos"},
         {},
         false,
         "Pharmacy",
         seededScreens + QStringList{"pharmacy.pos"},
         {},
         false},
        {"known codes are not repeated",
         "Pharmacy+",
         {"pharmacy.inventory", "pharmacy.pos", "pharmacy.pos"},
         {},
         false,
         "Pharmacy+",
         seededScreens + QStringList{"pharmacy.pos"},
         {},
         false},
        {"additional codes merge alike", "", {}, {"x", "y", "x"}, false, "Pharmacy", seededScreens, {"x", "y"}, false},
        {"a reporting declaration alone merges", "Renamed", {}, {}, true, "Renamed", seededScreens, {}, true},
    };
    for (const auto& c : cases) {
        // The rows share one test body, so the fixture's reset is repeated by hand. Otherwise the
        // name "Pharmacy+" from the third row would still be there in the fourth, which expects
        // "Pharmacy".
        SetUp();
        ApplicationContract next =
            declaration(QStringLiteral("pharmacy"), QStringLiteral("apps.pharmacy"), QStringLiteral("medication"), c.screens);
        // Order and version are set to values unlike the seeded 2 and 1.0.0, so the checks below
        // would notice if a merge copied them.
        next.order = 42;
        next.version = QStringLiteral("9.9.9");
        next.nameEn = c.nameEn;
        next.additionalCodes = c.additional;
        if (c.withReporting) next.reportingConsumer = ReportingConsumerContract{"p", "p.builder", std::nullopt};
        ApplicationRuntimeRegistry::registerApplication(next);

        const auto merged = seeded(QStringLiteral("pharmacy"));
        EXPECT_EQ(merged.nameEn, c.expectedNameEn) << c.name;
        EXPECT_EQ(merged.nameAr, QStringLiteral("الصيدلية")) << c.name;
        EXPECT_EQ(merged.screenCodes, c.expectedScreens) << c.name;
        EXPECT_EQ(merged.additionalCodes, c.expectedAdditional) << c.name;
        EXPECT_EQ(merged.reportingConsumer.has_value(), c.expectReporting) << c.name;
        EXPECT_EQ(merged.order, 2) << c.name;
        EXPECT_EQ(merged.version, QStringLiteral("1.0.0")) << c.name;
        // Merging must not move pharmacy from its second place or add another entry.
        EXPECT_EQ(codes(), (QStringList{"laboratory", "pharmacy", "radiology", "finance", "hr"})) << c.name;
    }
}

TEST_F(ApplicationRuntimeRegistryTest, AnotherIconOrTitleKeyIsAConflict) {
    struct Case {
        QString titleKey;
        QString icon;
        QString message;
    };
    // The first row differs in the icon and the second in the title key. The message quotes title
    // keys, so the icon conflict reads "apps.laboratory" on both sides.
    const Case cases[] = {
        {"apps.laboratory", "biotech",
         "Conflicting ApplicationContract registration for app code \"laboratory\". Existing: apps.laboratory, "
         "Attempted: apps.laboratory"},
        {"apps.lab", "science",
         "Conflicting ApplicationContract registration for app code \"laboratory\". Existing: apps.laboratory, "
         "Attempted: apps.lab"},
    };
    // No reset is needed between rows, as a refused contract must leave the laboratory entry
    // unchanged.
    for (const auto& c : cases) {
        const ApplicationContract next =
            declaration(QStringLiteral("laboratory"), c.titleKey, c.icon, {QStringLiteral("laboratory.extra")});
        // Caught by hand instead of with EXPECT_THROW, so that the message can be compared too.
        try {
            ApplicationRuntimeRegistry::registerApplication(next);
            ADD_FAILURE() << "accepted " << c.titleKey.toStdString() << "/" << c.icon.toStdString();
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
        // The extra screen would have been appended had the contract been accepted, so its absence
        // shows that the conflict is found before the merge starts.
        EXPECT_FALSE(seeded(QStringLiteral("laboratory")).screenCodes.contains(QStringLiteral("laboratory.extra")));
    }
}

// The contract leaves its order field alone; the last place in the list comes from registering
// after the seeds.
TEST_F(ApplicationRuntimeRegistryTest, NewCodesAreAppendedInFirstRegistrationOrder) {
    ApplicationRuntimeRegistry::registerApplication(declaration(QStringLiteral("education.teacher"),
                                                                QStringLiteral("apps.education.teacher"),
                                                                QStringLiteral("school"), {QStringLiteral("teacher.home")}));
    EXPECT_EQ(codes(), (QStringList{"laboratory", "pharmacy", "radiology", "finance", "hr", "education.teacher"}));
}

TEST(ApplicationContractTest, CopyWithKeepsIdentityFieldsAndTextForm) {
    ApplicationContract original = declaration(QStringLiteral("hr"), QStringLiteral("apps.hr"), QStringLiteral("people"));
    original.order = 5;
    // Three values are passed; code, order and icon are not among them and must come over from the
    // original.
    const auto copy = original.copyWith(QStringLiteral("ع"), QStringLiteral("E"), QStringList{"a"});
    EXPECT_EQ(copy.code, original.code);
    EXPECT_EQ(copy.order, 5);
    EXPECT_EQ(copy.icon, original.icon);
    EXPECT_EQ(copy.nameEn, QStringLiteral("E"));
    EXPECT_EQ(copy.screenCodes, QStringList{"a"});
    EXPECT_EQ(toString(ApplicationLifecycleStatus::active), QStringLiteral("ApplicationLifecycleStatus.active"));

    const ReportingConsumerContract a{"x", "y", std::nullopt};
    const ReportingConsumerContract b{"x", "y", std::nullopt};
    const ReportingConsumerContract c{"x", "y", QStringLiteral("z")};
    EXPECT_EQ(a, b);
    // Equal values must hash alike to work as QHash or QSet keys. For the unequal pair below
    // hashes are not compared, since a collision would be allowed.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace nuvra
