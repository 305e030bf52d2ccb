/*
 * Checks that the notice's labels hold the title and description of the current interface
 * language, over four languages, and that outside Arabic the ribbon's title is absent. The
 * language is shared state, so the test switches it before building each notice and puts the
 * earlier one back at the end.
 */
#include "platform/reporting/document_studio/workspace_view/studio_web_only_notice.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "testing/ui_language.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::reporting {
namespace {

// The notice in place of the canvas follows the interface language, while
// the ribbon keeps its Arabic texts whatever the language.
TEST(StudioWebOnlyNotice, SpeaksTheInterfaceLanguage) {
    const QString before = PlatformLocalizationEngine::currentLanguage();
    const struct {
        const char* language;
        // Null where no wording is pinned; such a row still compares the labels with the looked-up
        // text.
        const char* title;
    } rows[] = {
        {"en", "Document Studio Web Capability"},
        {"ar", "استديو المستندات متاح عبر الويب"},
        {"ku", nullptr},
        {"tr", nullptr},
    };
    for (const auto& row : rows) {
        const QString language = QString::fromLatin1(row.language);
        nuvra::testing::useUiLanguage(language);
        const documents::DocumentStudioLocalizations texts(language);
        // Built without a parent, so the unique_ptr is the sole owner and frees the widget after
        // each pass.
        std::unique_ptr<QWidget> notice(studioWebOnlyNotice(nullptr));
        EXPECT_EQ(notice->objectName(), QStringLiteral("studio-web-only"));
        QStringList shown;
        for (const QLabel* label : notice->findChildren<QLabel*>()) shown << label->text();
        const QString title = texts.text(QStringLiteral("state_web_only_title"));
        if (row.title) {
            EXPECT_EQ(title, QString::fromUtf8(row.title));
        }
        EXPECT_TRUE(shown.contains(title)) << row.language << ": " << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(shown.contains(texts.text(QStringLiteral("state_web_only_description")))) << row.language;
        // Arabic is left out because the ribbon's texts are Arabic too, so its title may rightly
        // match the notice's.
        if (language != QLatin1String("ar")) {
            EXPECT_FALSE(
                shown.contains(documents::DocumentStudioLocalizations::ribbon().text(QStringLiteral("state_web_only_title"))))
                << row.language;
        }
    }
    nuvra::testing::useUiLanguage(before);
}

}  // namespace
}  // namespace nuvra::reporting
