/*
 * Checks the registrar's placeholder marks, its order of lookup and the replacing of builders. The
 * fixture empties the laboratory, platform and screen registries before and after each test,
 * because they are shared by the whole process. Most checks build a page through the fixture and
 * compare its object name, which tells which registration answered.
 */
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"

#include "core/workspace/screen_runtime_registry.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/navigation/page_registry.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::lab {
namespace {

QWidget* named(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

class LabPageRegistrarTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        LabPageRegistrar::resetForTesting();
        PageRegistry::resetForTesting();
        ScreenRuntimeRegistry::resetForTesting();
    }

    // The name of the page the registrar builds for the id; empty for none.
    QString built(const char* pageId) {
        const auto builder = LabPageRegistrar::resolve(QString::fromLatin1(pageId));
        if (!builder) return {};
        // The page is a child of host but is deleted here first; a QWidget leaves its parent when
        // it is destroyed, so host does not delete it again.
        std::unique_ptr<QWidget> page((*builder)(&host, state));
        // "<null>" keeps a builder that returned no widget apart from an id without a builder,
        // which gives the empty text.
        return page ? page->objectName() : QStringLiteral("<null>");
    }

    QWidget host;
    LabShellState state;
};

TEST_F(LabPageRegistrarTest, DefaultPlaceholdersAreKnownUntilARealPageReplacesThem) {
    LabPageRegistrar::registerDefaultPages();
    // Every default page is built now, the document studio among them.
    EXPECT_FALSE(LabPageRegistrar::isPlaceholder(QStringLiteral("lab.document_studio")));
    EXPECT_TRUE(LabPageRegistrar::hasPage(QStringLiteral("lab.document_studio")));
    EXPECT_FALSE(LabPageRegistrar::isPlaceholder(QStringLiteral("lab.requests")));
    EXPECT_FALSE(LabPageRegistrar::isPlaceholder(QStringLiteral("lab.unknown")));
    // The builders in this test are registered but not run, so they create no widgets.
    LabPageRegistrar::registerPlaceholder(QStringLiteral("lab.later"), [](QWidget*, LabShellState&) { return new QWidget; });
    EXPECT_TRUE(LabPageRegistrar::isPlaceholder(QStringLiteral("lab.later")));
    EXPECT_TRUE(LabPageRegistrar::hasPage(QStringLiteral("lab.later")));
    LabPageRegistrar::registerPage(QStringLiteral("lab.later"), [](QWidget*, LabShellState&) { return new QWidget; });
    EXPECT_FALSE(LabPageRegistrar::isPlaceholder(QStringLiteral("lab.later")));
}

TEST_F(LabPageRegistrarTest, LaboratoryPagesThenPlatformPagesThenScreenContracts) {
    LabPageRegistrar::registerPage("lab.requests", [](QWidget* parent, LabShellState& shell) {
        // The name depends on the active page, so "requests-in-shell" below also proves that the
        // builder received the fixture's own state.
        return named(parent, shell.activePageId() == "lab.my_tasks" ? "requests-in-shell" : "requests");
    });
    // The same id in a second registry: only the order of lookup decides which page is built.
    PageRegistry::instance().registerPage("lab.requests", [](QWidget* parent) { return named(parent, "platform-requests"); });
    PageRegistry::instance().registerPage("person.profile.settings", [](QWidget* parent) { return named(parent, "profile"); });
    ScreenContract contract;
    contract.code = "SUPPORT_DESK";
    contract.titleKey = "support_desk";
    contract.builder = [](QWidget* parent) { return named(parent, "support"); };
    ScreenRuntimeRegistry::registerScreen(contract);

    EXPECT_TRUE(LabPageRegistrar::hasPage("lab.requests"));
    // hasPage asks the laboratory's own registry alone, although resolve finds this id on the
    // platform.
    EXPECT_FALSE(LabPageRegistrar::hasPage("person.profile.settings"));
    EXPECT_EQ(built("lab.requests"), "requests-in-shell");
    EXPECT_EQ(built("person.profile.settings"), "profile");
    EXPECT_EQ(built("SUPPORT_DESK"), "support");
    EXPECT_EQ(built("lab.unknown"), "");
}

TEST_F(LabPageRegistrarTest, ALaterRegistrationReplacesTheBuilder) {
    LabPageRegistrar::registerPage("lab.samples", [](QWidget* parent, LabShellState&) { return named(parent, "first"); });
    LabPageRegistrar::registerPage("lab.samples", [](QWidget* parent, LabShellState&) { return named(parent, "second"); });
    EXPECT_EQ(built("lab.samples"), "second");
}

}  // namespace
}  // namespace nuvra::lab
