// The metadata studio reached as each demo account would, through the
// frame's sidebar, against the stand-in back end as its own process: the
// administrator opens it from the studios group and the field builder from
// its header; an edit tried on an inherited field is never kept nor reported
// saved; the laboratory technician gets the denial view, and the back end
// refuses the technician's draft.

#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/metadata/builder/presentation/dynamic_field_builder_screen.h"
#include "platform/metadata/studio/presentation/dynamic_forms_studio_page.h"
#include "platform/metadata/studio/presentation/forms_studio_field_dialog.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/demo_account_ids.h"

#include <QCoro/QCoroTimer>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::frameReady;
using enterprise_reach::shownPage;
using enterprise_reach::visibleButton;
using metadata::builder::DynamicFieldBuilderScreen;
using metadata::studio::DynamicFormsStudioPage;
using testing::waitUntil;

const QString kMetadataEntry = QStringLiteral("enterpriseNav:enterprise.studios.metadata");

class MetadataStudioReach : public enterprise_reach::StandInProcessTest {
protected:
    void SetUp() override {
        StandInProcessTest::SetUp();
        // Full pages are shown on their own and count as closed once gone.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            pushed = page;
            page->resize(1440, 900);
            page->show();
            const QPointer<QWidget> open(page);
            while (open) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        });
    }
    void TearDown() override {
        delete pushed.data();
        PlatformRoutingService::setFullPagePusher({});
        StandInProcessTest::TearDown();
    }

    // From the studios group, as the administrator would; loaded.
    static void openStudio(EnterpriseAdminShell& frame, DynamicFormsStudioPage*& page) {
        ASSERT_TRUE(frameReady(frame));
        ASSERT_TRUE(enterprise_reach::sidebarShows(frame, enterprise_reach::kStudiosGroup, kMetadataEntry));
        visibleButton(&frame, kMetadataEntry)->click();
        ASSERT_TRUE(
            waitUntil([&] { return (page = shownPage<DynamicFormsStudioPage>(frame)) != nullptr && !page->state().loading; },
                      std::chrono::seconds(10)));
    }

    QPointer<QWidget> pushed;
};

TEST_F(MetadataStudioReach, TheAdministratorOpensTheStudioFromTheStudiosGroup) {
    signInProgram(testing::demo_ids::emails::administrator, testing::demo_ids::users::administrator);
    if (HasFatalFailure()) return;
    for (const char* id : {"enterprise.studios.metadata", "enterprise.studios.forms"}) {
        EXPECT_TRUE(PageRegistry::instance().pageIds().contains(QString::fromLatin1(id))) << id;
    }
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    ASSERT_TRUE(frameReady(frame));
    ASSERT_TRUE(enterprise_reach::sidebarShows(frame, enterprise_reach::kStudiosGroup, kMetadataEntry));
    visibleButton(&frame, kMetadataEntry)->click();
    DynamicFormsStudioPage* page = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (page = shownPage<DynamicFormsStudioPage>(frame)) != nullptr; }, std::chrono::seconds(10)));
    ASSERT_TRUE(waitUntil([&] { return !page->state().loading; }, std::chrono::seconds(10)));
    ASSERT_FALSE(page->state().error) << page->state().error->toStdString();
    // The demo's five global facility attributes; the tenant's own field belongs to a narrower level.
    ASSERT_EQ(page->state().fields.size(), 5);
    for (const auto& field : page->state().fields) EXPECT_FALSE(field.inherited) << field.attributeCode.toStdString();
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("metric_inherited"))->text(), QStringLiteral("0"));
    EXPECT_EQ(page->state().entities.size(), 10);
}

TEST_F(MetadataStudioReach, TheStudiosHeaderOpensTheFieldBuilderOfTheFacilityAttributes) {
    signInProgram(testing::demo_ids::emails::administrator, testing::demo_ids::users::administrator);
    if (HasFatalFailure()) return;
    enterprise_test::useLanguage(QStringLiteral("ar"));
    // The screen contract itself builds the field builder.
    std::unique_ptr<QWidget> built(ScreenRuntimeRegistry::buildScreenWidget(nullptr, QStringLiteral("EA_METADATA_STUDIO")));
    auto* contract = qobject_cast<DynamicFieldBuilderScreen*>(built.get());
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->controller().entityType(), QStringLiteral("facility"));
    ASSERT_TRUE(waitUntil([&] { return !contract->controller().loading(); }, std::chrono::seconds(10)));
    built.reset();

    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    DynamicFormsStudioPage* page = nullptr;
    openStudio(frame, page);
    if (HasFatalFailure()) return;
    QAbstractButton* open = visibleButton(page, QStringLiteral("studio_open_field_builder"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->toolTip(),
              page->isRightToLeft() ? QStringLiteral("مصمم حقول المنشآت") : QStringLiteral("Facility Attributes"));
    open->click();
    DynamicFieldBuilderScreen* screen = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (screen = qobject_cast<DynamicFieldBuilderScreen*>(pushed.data())) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return !screen->controller().loading(); }, std::chrono::seconds(10)));
    // The facility workspace at the global scope: its own five; the tenant's field is a narrower level's.
    const auto& fields = screen->controller().fields();
    ASSERT_EQ(fields.size(), 5);
    for (const auto& field : fields) EXPECT_FALSE(field.inherited);
    EXPECT_EQ(screen->controller().selectedIndex(), 0);
    enterprise_reach::shoot(screen, QStringLiteral("metadata/builder"), QStringLiteral("reach_from_studio"));

    // Closed through its own back: the page goes, the studio stays as it was.
    delete screen;
    EXPECT_TRUE(pushed.isNull());
    EXPECT_EQ(shownPage<DynamicFormsStudioPage>(frame), page);
    EXPECT_EQ(page->state().fields.size(), 5);
}

TEST_F(MetadataStudioReach, AnEditTriedOnAnInheritedFieldIsNeitherKeptNorReportedSaved) {
    signInProgram(testing::demo_ids::emails::administrator, testing::demo_ids::users::administrator);
    if (HasFatalFailure()) return;
    enterprise_test::useLanguage(QStringLiteral("en"));
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    DynamicFormsStudioPage* page = nullptr;
    openStudio(frame, page);
    if (HasFatalFailure()) return;
    // The tenant's workspace: the global fields come from the level above.
    page->selectScopeType(QStringLiteral("TENANT"));
    ASSERT_TRUE(waitUntil([&] { return page->state().selectedScopeType == QLatin1String("TENANT") && !page->state().loading; },
                          std::chrono::seconds(10)));
    ASSERT_FALSE(page->state().error) << page->state().error->toStdString();
    const auto inheritedField = [&](const QString& code) -> const metadata::BuilderField* {
        for (const auto& field : page->state().fields) {
            if (field.attributeCode == code && field.inherited) return &field;
        }
        return nullptr;
    };
    const metadata::BuilderField* license = inheritedField(QStringLiteral("license_number"));
    ASSERT_NE(license, nullptr);
    const QString id = license->id;
    const QString storedName = license->displayNameEn;

    // The administrator tries to rename it in its dialog and saves what the dialog lets them.
    page->editField(id);
    metadata::studio::FormsStudioFieldDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (auto* shown : page->findChildren<metadata::studio::FormsStudioFieldDialog*>()) {
            if (shown->isVisible()) dialog = shown;
        }
        return dialog != nullptr;
    }));
    QLineEdit* name = dialog->findChild<design::NuvraTextField*>(QStringLiteral("field_name_en"))->lineEdit();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral(" renamed"));
    const QPointer<metadata::studio::FormsStudioFieldDialog> closing(dialog);
    if (auto* save = dialog->findChild<QAbstractButton*>(QStringLiteral("field_dialog_save"))) {
        save->click();
    } else {
        dialog->findChild<QAbstractButton*>(QStringLiteral("field_dialog_cancel"))->click();
    }
    ASSERT_TRUE(waitUntil([&] { return closing.isNull() || !closing->isVisible(); }));
    // The page takes what the dialog handed back on its next turn of the event loop.
    QTest::qWait(100);
    // Nothing of the attempt stays on the page to be counted as a draft.
    license = inheritedField(QStringLiteral("license_number"));
    ASSERT_NE(license, nullptr);
    EXPECT_EQ(license->displayNameEn, storedName);
    EXPECT_FALSE(license->dirty);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("metric_drafts"))->text(), QStringLiteral("0"));
    testing::runTask(page->saveDraft());

    // Read again from the back end: what the page shows is what is stored, and nothing waits as a draft.
    page->selectScopeType(QStringLiteral("TENANT"));
    ASSERT_TRUE(waitUntil([&] { return !page->state().loading; }, std::chrono::seconds(10)));
    ASSERT_FALSE(page->state().error) << page->state().error->toStdString();
    license = inheritedField(QStringLiteral("license_number"));
    ASSERT_NE(license, nullptr);
    EXPECT_EQ(license->displayNameEn, storedName);
    EXPECT_FALSE(license->dirty);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("metric_drafts"))->text(), QStringLiteral("0"));
}

TEST_F(MetadataStudioReach, TheTechnicianIsDeniedTheStudioAndItsDrafts) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        EXPECT_EQ(visibleButton(&frame, kMetadataEntry), nullptr);
        frame.state().navigateTo(QStringLiteral("enterprise.studios.metadata"));
        QWidget* denied = enterprise_reach::shownDenialView(frame);
        ASSERT_NE(denied, nullptr);
        EXPECT_TRUE(denied->property("enterprisePageKey").toString().startsWith(QStringLiteral("deny:metadata_studio:")))
            << denied->property("enterprisePageKey").toString().toStdString();
        EXPECT_EQ(shownPage<DynamicFormsStudioPage>(frame), nullptr);

        // The technician's own session against the back end: the draft is refused.
        metadata::DynamicAttributesPlatformService service(
            std::make_shared<metadata::ApiDynamicAttributesPlatformRepository>(PlatformApiClient()));
        try {
            testing::runTask(service.saveWorkspaceDraft(Json::array(), QStringLiteral("GLOBAL"), QStringLiteral("Facility")));
            ADD_FAILURE() << "the draft was accepted";
        } catch (const NuvraApiException& error) {
            EXPECT_EQ(error.error().statusCode, 403);
        }
    });
}

}  // namespace
}  // namespace nuvra
