// The builder in Arabic and English: a draft, a published definition, the
// validation tab with findings and the drafts dialog.
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/presentation/builder_test_support.h"
#include "platform/dynamic_builder/presentation/dynamic_drafts_manager_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_live_preview_panel.h"

#include <QLineEdit>
#include <QTest>
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

namespace nuvra::dynamic_builder {
namespace {

// Both tests run every state twice, once per language, in one fixture; nothing is rebuilt between
// the passes, so saved drafts and the window carry over from the Arabic pass to the English one.
class BuilderScreenshots : public testsupport::BuilderFixture {
protected:
    nuvra::testing::ScreenshotLook look;
};

TEST_F(BuilderScreenshots, DraftPublishedValidationAndDrafts) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useScreenshotLanguage(language);

        auto p = paramsWithPlugins(demo());
        // open() takes the parameters by value, so `p` keeps its callbacks and plugins, and the
        // later states only swap its definition.
        auto draft = open(p);
        shoot(&window, QStringLiteral("builder_draft_") + language);
        // Each page is a child of the one shared window, so the old page goes before the next
        // state is opened in the same place.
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
        // The copy gives the demo's four fields a fifth with the code HGB again, next to the
        // definition code emptied above.
        broken.fields.append(broken.fields.front());
        p.definition = broken;
        auto invalid = open(p);
        invalid->jumpToTab(QStringLiteral("validation"));
        EXPECT_FALSE(invalid->validationIssues().isEmpty());
        shoot(&window, QStringLiteral("builder_validation_") + language);
        delete invalid;

        DynamicDraftStorageService::instance().saveDraft(demo());
        // The demo's id is "demo-cbc", so this copy needs an id of its own to count as a second
        // draft. The English pass saves both ids again and still expects two, which holds only
        // when a save replaces the draft with the same id.
        DynamicDraftStorageService::instance().saveDraft(demo().copyWith(
            {.id = QStringLiteral("blank"), .definitionCode = QString(), .nameAr = QString(), .nameEn = QString()}));
        DynamicDraftsManagerDialog dialog(QStringLiteral("LAB_TEST"), {}, {});
        // useScreenshotLanguage() turns only the fixture's window, so the dialog gets its
        // direction here.
        dialog.setLayoutDirection(QGuiApplication::layoutDirection());
        dialog.QDialog::show();
        EXPECT_EQ(dialog.drafts().size(), 2);
        shoot(&dialog, QStringLiteral("builder_drafts_dialog_") + language);
    }
}

TEST_F(BuilderScreenshots, LivePreviewBesideTheTabsAndAlone) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useScreenshotLanguage(language);

        auto p = paramsWithPlugins(demo());
        auto page = open(p);
        auto* preview = qobject_cast<DynamicLivePreviewPanel*>(page->previewPanel());
        ASSERT_NE(preview, nullptr);
        // Against the demo's ranges, 11.2 lies below 12.0, 41 lies within 36 to 52 and 6.4 lies
        // above 6.1, so the picture covers a low, a normal and a high value.
        for (const auto& [code, value] : {std::pair{"HGB", "11.2"}, std::pair{"HCT", "41"}, std::pair{"RBC", "6.4"}}) {
            auto* box = preview->findChild<design::NuvraTextField*>(QStringLiteral("previewInput_") + QLatin1String(code));
            ASSERT_NE(box, nullptr) << code;
            QTest::keyClicks(box->lineEdit(), QString::fromLatin1(value));
        }
        QCoreApplication::processEvents();
        // Only the three typed fields count here; the demo's fourth field, MCV, is the target of a
        // formula and gets no input.
        EXPECT_EQ(preview->enteredValues().size(), 3);
        shoot(&window, QStringLiteral("builder_live_preview_") + language);

        page->header()->button(BuilderAction::preview)->click();
        EXPECT_TRUE(page->isPreviewMode());
        shoot(&window, QStringLiteral("builder_preview_mode_") + language);
        delete page;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
