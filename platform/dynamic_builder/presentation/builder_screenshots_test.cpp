// The builder in Arabic and English: a draft, a published definition, the
// validation tab with findings and the drafts dialog.
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/presentation/builder_test_support.h"
#include "platform/dynamic_builder/presentation/dynamic_drafts_manager_dialog.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

namespace nuvra::dynamic_builder {
namespace {

class BuilderScreenshots : public testsupport::BuilderFixture {
protected:
    void shoot(QWidget* widget, const QString& name) {
        QCoreApplication::processEvents();
        const QImage image = nuvra::testing::saveScreenshot(widget, QStringLiteral("dynamic_builder"), name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }
    nuvra::testing::ScreenshotLook look;
};

TEST_F(BuilderScreenshots, DraftPublishedValidationAndDrafts) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        nuvra::testing::ScreenshotLook::useFontFor(language);
        window.setLayoutDirection(QGuiApplication::layoutDirection());

        auto p = params(demo());
        p.plugins = builderCapabilityPlugins();
        auto draft = open(p);
        shoot(&window, QStringLiteral("builder_draft_") + language);
        delete draft;

        DynamicDefinitionDTO published = demo();
        published.status = DefinitionLifecycleStatus::published;
        p.definition = published;
        auto shown = open(p);
        shown->jumpToTab(QStringLiteral("history"));
        shoot(&window, QStringLiteral("builder_published_") + language);
        delete shown;

        DynamicDefinitionDTO broken = demo();
        broken.definitionCode.clear();
        broken.fields.append(broken.fields.front());
        p.definition = broken;
        auto invalid = open(p);
        invalid->jumpToTab(QStringLiteral("validation"));
        EXPECT_FALSE(invalid->validationIssues().isEmpty());
        shoot(&window, QStringLiteral("builder_validation_") + language);
        delete invalid;

        DynamicDraftStorageService::instance().saveDraft(demo());
        DynamicDraftStorageService::instance().saveDraft(demo().copyWith(
            {.id = QStringLiteral("blank"), .definitionCode = QString(), .nameAr = QString(), .nameEn = QString()}));
        DynamicDraftsManagerDialog dialog(QStringLiteral("LAB_TEST"), {}, {});
        dialog.setLayoutDirection(QGuiApplication::layoutDirection());
        dialog.QDialog::show();
        EXPECT_EQ(dialog.drafts().size(), 2);
        shoot(&dialog, QStringLiteral("builder_drafts_dialog_") + language);
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
