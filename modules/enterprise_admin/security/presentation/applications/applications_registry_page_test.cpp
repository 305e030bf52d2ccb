#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/models/application_registry_dto_mapper.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "modules/enterprise_admin/security/presentation/applications/application_details_dialog.h"
#include "modules/enterprise_admin/security/presentation/applications/applications_test_support.h"
#include "modules/enterprise_admin/security/presentation/applications/installed_applications_model.h"
#include "modules/enterprise_admin/security/presentation/registry_retranslation_test_support.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using app_registry::eaText;
using testing::runTask;
using testing::waitUntil;

using applications_test::envelope;
using applications_test::kBase;

Json item(const char* id, Json extra = Json::object()) {
    Json out{{"id", id}, {"code", std::string("app.") + id}, {"name_ar", std::string("تطبيق ") + id}, {"name_en", id}};
    out.update(extra);
    return out;
}

class RegistryPageTest : public ::testing::Test {
protected:
    RegistryPageTest() {
        // The expected texts are the built-in Arabic ones, whatever an earlier test loaded.
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
        backend.start();
        const QUrl base = backend.baseUrl();
        service = std::make_unique<SecurityService>([base] { return enterprise_test::clientOn(base); });
        backend.on("GET", kBase + "summary/")
            .reply(
                200,
                envelope({{"total", 6}, {"platform_count", 5}, {"studio_count", 1}, {"active_count", 4}, {"inactive_count", 2}}));
        setList(Json::array({item("a"), item("b")}), 25);
        backend.on("GET", kBase + "catalog/").reply(200, envelope(Json::array({{{"family_code", "f"}}})));
    }
    ~RegistryPageTest() override {
        page.reset();
        backend.stop();
        QCoreApplication::processEvents();
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
    }

    void setList(Json items, qint64 count) {
        backend.on("GET", kBase).reply(200, envelope({{"results", std::move(items)}, {"count", count}}));
    }
    ApplicationsRegistryPage& open(QString organization = QStringLiteral("org-1")) {
        ApplicationsRegistryDependencies deps;
        deps.security = service.get();
        deps.organizationId = [organization] { return organization; };
        page = std::make_unique<ApplicationsRegistryPage>(deps);
        page->resize(1200, 900);
        page->show();
        return *page;
    }
    bool settle() {
        return waitUntil([&] { return !page->isLoading(); });
    }
    size_t sent(const char* method, const QString& path) const { return backend.requestsTo(method, path).size(); }

    testing::TestBackend backend;
    std::unique_ptr<SecurityService> service;
    std::unique_ptr<ApplicationsRegistryPage> page;
};

TEST_F(RegistryPageTest, WithoutAnOrganizationNothingIsAsked) {
    ApplicationsRegistryPage& p = open(QStringLiteral("   "));
    EXPECT_FALSE(p.isLoading());
    ASSERT_TRUE(p.errorMessage().has_value());
    EXPECT_EQ(*p.errorMessage(), QStringLiteral("لم يتم تحديد مؤسسة نشطة"));
    EXPECT_EQ(p.results(), ApplicationsRegistryPage::Results::error);
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(backend.requests().empty());
    // Told in the language switched to, still without asking.
    runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&p, &change);
    EXPECT_EQ(p.errorMessage(), std::optional(eaText("eaNoActiveOrgSelected")));
    EXPECT_NE(*p.errorMessage(), QStringLiteral("لم يتم تحديد مؤسسة نشطة"));
    EXPECT_EQ(p.findChild<QLabel*>(QStringLiteral("appRegistryError"))->text(), *p.errorMessage());
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(RegistryPageTest, LoadsCountsAndPageThenTheFamiliesAndTheFlatListOnlyWhenThereAreNone) {
    ApplicationsRegistryPage& p = open();
    ASSERT_TRUE(settle());
    EXPECT_EQ(p.summary().total, 6);
    EXPECT_EQ(p.kpiCard(0)->params().value, QStringLiteral("6"));
    EXPECT_EQ(p.kpiCard(4)->params().value, QStringLiteral("2"));
    EXPECT_EQ(p.totalCount(), 25);
    EXPECT_EQ(p.totalPages(), 3);
    EXPECT_EQ(p.platformFamilies().size(), 1u);
    EXPECT_TRUE(p.platformCatalog().empty());
    EXPECT_EQ(p.results(), ApplicationsRegistryPage::Results::table);
    // The pill counts the shown page, not the total.
    EXPECT_TRUE(p.tabs()->tabText(0).contains(QStringLiteral("(2)")));
    const auto& all = backend.requests();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back().path, kBase + "catalog/");
    EXPECT_TRUE(all.back().rawQuery.isEmpty());
    EXPECT_EQ(backend.requestsTo("GET", kBase).front().rawQuery, QStringLiteral("page=1&page_size=10"));

    backend.on("GET", kBase + "catalog/").reply(200, envelope(Json::array()));
    runTask(p.loadData());
    EXPECT_EQ(sent("GET", kBase + "catalog/"), 3u);  // families, then the flat read
}

// The category reads as a word of the interface language, not as its code.
TEST_F(RegistryPageTest, TheCategoryIsNamedInTheInterfaceLanguage) {
    setList(Json::array({item("a", {{"category", "LABORATORY"}})}), 1);
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        const QString named = PlatformLocalizationEngine::translate(u"LABORATORY");
        ASSERT_NE(named, QStringLiteral("LABORATORY"));
        ApplicationsRegistryPage& p = open();
        ASSERT_TRUE(settle());
        auto* table = p.findChild<QTableView*>(QStringLiteral("appRegistryTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->model()->rowCount(), 1);
        EXPECT_EQ(table->model()->index(0, app_registry::InstalledApplicationsModel::category).data().toString(), named);
    }
}

TEST_F(RegistryPageTest, PagingGuardsAndFilters) {
    ApplicationsRegistryPage& p = open();
    ASSERT_TRUE(settle());
    const size_t before = backend.requests().size();
    p.setPage(0);
    p.setPage(4);
    p.setPage(1);
    p.setPageSize(10);
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(backend.requests().size(), before);
    p.setPage(3);
    ASSERT_TRUE(settle());
    EXPECT_EQ(backend.requestsTo("GET", kBase).back().rawQuery, QStringLiteral("page=3&page_size=10"));
    p.setPageSize(50);
    ASSERT_TRUE(settle());
    EXPECT_EQ(p.currentPage(), 1);
    EXPECT_EQ(p.totalPages(), 1);
    p.setSourceFilter(QStringLiteral("ALL"));
    p.setStatusFilter(QStringLiteral("ACTIVE"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(backend.requestsTo("GET", kBase).back().rawQuery, QStringLiteral("page=1&page_size=50&status=ACTIVE"));
    setList(Json::array(), 0);
    p.setSearchQuery(QStringLiteral("zzz"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(p.totalPages(), 1);
    EXPECT_EQ(p.results(), ApplicationsRegistryPage::Results::empty);
}

TEST_F(RegistryPageTest, OnlyTheNewestOfOverlappingLoadsCommits) {
    backend.on("GET", kBase).delay(400).reply(200, envelope({{"results", Json::array({item("slow")})}, {"count", 40}}));
    ApplicationsRegistryPage& p = open();
    ASSERT_TRUE(waitUntil([&] { return sent("GET", kBase) == 1; }));
    backend.on("GET", kBase).delay(0).reply(200, envelope({{"results", Json::array({item("fast")})}, {"count", 1}}));
    p.setSearchQuery(QStringLiteral("fast"));
    ASSERT_TRUE(waitUntil([&] { return p.totalCount() == 1; }));
    EXPECT_FALSE(p.isLoading());
    waitUntil([] { return false; }, std::chrono::milliseconds(600));  // the slow answer arrives and is dropped
    EXPECT_EQ(p.totalCount(), 1);
    ASSERT_EQ(p.applications().size(), 1u);
    EXPECT_EQ(p.applications()[0].id, QStringLiteral("fast"));
}

TEST_F(RegistryPageTest, TheMenuFollowsTheCapabilities) {
    ApplicationsRegistryPage& p = open();
    ASSERT_TRUE(settle());
    const auto names = [&](const char* json) {
        QStringList out;
        QMenu* menu = p.buildActionMenu(ApplicationRegistryDtoMapper::fromJson(Json::parse(json)), &p);
        for (QAction* action : menu->actions()) out << action->objectName();
        delete menu;
        return out;
    };
    EXPECT_EQ(names("{}"), (QStringList{"details", "assign", "unregister"}));
    EXPECT_EQ(names(R"({"capabilities":{"can_suspend":true,"can_deactivate":true}})"),
              (QStringList{"details", "suspend", "deactivate", "assign", "unregister"}));
}

TEST_F(RegistryPageTest, UnregisteringAnAssignedApplicationOnlyExplains) {
    ApplicationsRegistryPage& p = open();
    ASSERT_TRUE(settle());
    const ApplicationRegistryDTO assigned =
        ApplicationRegistryDtoMapper::fromJson(Json::parse(R"({"id":"a","facility_assignments_count":3})"));
    fireAndForget(p.confirmUnregister(assigned));
    QDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = p.findChild<QDialog*>(QStringLiteral("appCannotUnregisterDialog"))); }));
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("appCannotUnregisterMessage"))->text().contains(QStringLiteral("3")));
    dialog->findChild<QPushButton*>(QStringLiteral("appCannotUnregisterClose"))->click();
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(sent("DELETE", kBase + "a/"), 0u);

    backend.on("DELETE", kBase + "b/").reply(200, envelope(Json::object()));
    const ApplicationRegistryDTO free = ApplicationRegistryDtoMapper::fromJson(Json::parse(R"({"id":"b","name_ar":"س"})"));
    fireAndForget(p.confirmUnregister(free));
    design::NuvraConfirmationDialog* confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (confirm = p.findChild<design::NuvraConfirmationDialog*>()); }));
    confirm->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sent("DELETE", kBase + "b/") == 1; }));
}

TEST_F(RegistryPageTest, SuspendSendsTheTrimmedReasonAndCancelSendsNothing) {
    backend.on("POST", kBase + "a/suspend/").reply(200, envelope(Json::object()));
    ApplicationsRegistryPage& p = open();
    ASSERT_TRUE(settle());
    const ApplicationRegistryDTO app = ApplicationRegistryDtoMapper::fromJson(Json::parse(R"({"id":"a"})"));
    for (const bool confirm : {false, true}) {
        fireAndForget(p.suspendApplication(app));
        QDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (dialog = p.findChild<QDialog*>(QStringLiteral("appReasonDialog"))) && dialog->isVisible(); }));
        dialog->findChild<QLineEdit*>(QStringLiteral("appReasonField"))->setText(QStringLiteral("  audit  "));
        dialog->findChild<QPushButton*>(confirm ? QStringLiteral("appReasonConfirm") : QStringLiteral("appReasonCancel"))
            ->click();
        waitUntil([&] { return !p.findChild<QDialog*>(QStringLiteral("appReasonDialog")); });
    }
    ASSERT_TRUE(waitUntil([&] { return sent("POST", kBase + "a/suspend/") == 1; }));
    EXPECT_EQ(backend.requestsTo("POST", kBase + "a/suspend/").front().json().dump(), R"({"reason":"audit"})");
}

TEST_F(RegistryPageTest, DetailsShowFiveScreensTheFacilitiesAndTheWarning) {
    Json screens = Json::array();
    for (int i = 0; i < 12; ++i) screens.push_back(Json{{"code", "s" + std::to_string(i)}});
    backend.on("GET", kBase + "a/details/")
        .reply(200, envelope({{"screens", screens},
                              {"facilities", Json::array({{{"facility_code", "F1"}, {"is_enabled", "true"}},
                                                          {{"facility_name", "Main"}, {"is_enabled", true}}})}}));
    backend.on("GET", kBase + "b/details/").reply(500, Json{{"detail", "down"}});
    const auto detailsOf = [&](const char* json) {
        auto dialog =
            std::make_unique<ApplicationDetailsDialog>(ApplicationRegistryDtoMapper::fromJson(Json::parse(json)), *service);
        runTask(dialog->fetchDetails());
        return dialog;
    };
    auto shown = detailsOf(R"({"id":"a","facility_assignments_count":3})");
    EXPECT_FALSE(shown->isLoading());
    EXPECT_EQ(shown->findChildren<QWidget*>(QStringLiteral("appDetailsScreen")).size(), 5);
    const auto facilities = shown->findChildren<QWidget*>(QStringLiteral("appDetailsFacility"));
    ASSERT_EQ(facilities.size(), 2);
    EXPECT_FALSE(facilities[0]->property("facilityEnabled").toBool());  // "true" as a text is not enabled
    EXPECT_TRUE(facilities[1]->property("facilityEnabled").toBool());
    EXPECT_TRUE(shown->findChild<QLabel*>(QStringLiteral("appDetailsWarningText"))->text().contains(QStringLiteral("3")));

    auto failed = detailsOf(R"({"id":"b","capabilities":{"can_unregister":true},"facility_assignments_count":3})");
    EXPECT_FALSE(failed->details().has_value());
    EXPECT_TRUE(failed->findChildren<QWidget*>(QStringLiteral("appDetailsScreen")).isEmpty());
    EXPECT_TRUE(failed->findChildren<QWidget*>(QStringLiteral("appDetailsFacility")).isEmpty());
    EXPECT_EQ(failed->findChild<QWidget*>(QStringLiteral("appDetailsWarning")), nullptr);
    EXPECT_NE(failed->findChild<QWidget*>(QStringLiteral("appGovernance")), nullptr);
}

TEST_F(RegistryPageTest, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    ApplicationsRegistryPage& p = open();
    ASSERT_TRUE(settle());
    registry_test::expectFollowsLanguages(
        p, QStringLiteral("appRegistry"), "total",
        [](const QString& language) { runTask(PlatformLocalizationEngine::setLanguage(language)); },
        [] {
            return registry_test::RegistryTexts{eaText("eaAppRegistryTitle"), QString(), eaText("eaAppRegistrySearchHint"),
                                                eaText("eaAppRegistryKpiTotal")};
        });
    // The last language switched to is Arabic: the tabs and the add button follow too.
    EXPECT_EQ(p.tabs()->tabText(1), eaText("tabApplicationCatalog"));
    EXPECT_EQ(p.tabs()->tabText(2), eaText("tabPlatformCore"));
    EXPECT_TRUE(p.tabs()->tabText(0).startsWith(eaText("tabInstalledApplications")));
    auto* add = p.findChild<design::NuvraButton*>(QStringLiteral("appRegistryAdd"));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->params().label, eaText("eaAppRegistryBtnAdd"));
    EXPECT_EQ(p.pagination()->perPageLabel()->text(), eaText("lblPerPage"));
    EXPECT_EQ(p.pagination()->rangeLabel()->text(),
              eaTr(QStringLiteral("eaAppRegistryRangeText"), {{QStringLiteral("start"), QStringLiteral("1")},
                                                              {QStringLiteral("end"), QStringLiteral("10")},
                                                              {QStringLiteral("total"), QStringLiteral("25")}}));
    EXPECT_EQ(p.searchQuery(), QStringLiteral("kept"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(p.kpiCard(0)->params().value, QStringLiteral("6"));
}

}  // namespace
}  // namespace nuvra
