// Screenshots of the administration console's tabs, cards and dialogs in
// Arabic and English, saved as artifacts.

#include "platform/design_system/components/cards/nuvra_collapsible_section.h"
#include "platform/notifications/admin/ui/notification_admin_tab_strip.h"
#include "platform/notifications/admin/ui/notification_admin_template_card.h"
#include "platform/notifications/admin/ui/notification_admin_ui_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QTest>
#include <QToolButton>

namespace nuvra {
namespace {

using namespace notifications_admin_test;

const QString kArea = QStringLiteral("notifications/admin");

class AdministrationScreenshots : public AdminScreenTest {
protected:
    // The font is chosen again with the language, so that the text is drawn with one meant for its
    // script.
    void useInterface(const QString& language) {
        useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
    }
    // The short wait lets pending layout and painting finish before the grab. The checks only
    // establish that an image of plausible width was made; it is not compared with a reference.
    static void save(QWidget* screen, const QString& name) {
        QTest::qWait(150);
        const QImage image = testing::saveScreenshot(screen, kArea, name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_GT(image.width(), 100) << name.toStdString();
    }
    // Opens the flow's dialog, saves it and closes it without sending anything.
    void saveDialog(NotificationAdministrationPage& page, QCoro::Task<> flow, const QString& name) {
        // QCoro tasks start as soon as they are created, so the caller's flow is already under way
        // when it arrives here as an argument.
        NotificationAdminDialog* dialog = openedDialog(&page);
        ASSERT_NE(dialog, nullptr) << name.toStdString();
        // Fits the dialog to its content before the picture is taken.
        dialog->adjustSize();
        save(dialog, name);
        // Rejecting must come before runTask, because the flow waits for the dialog to close. It
        // also leaves the data unchanged for the next picture.
        dialog->reject();
        testing::runTask(std::move(flow));
    }
    testing::ScreenshotLook look;
};

TEST_F(AdministrationScreenshots, TabsCardsAndDialogsInArabicAndEnglish) {
    // Each pass builds a new page after the language is set, so its texts are created in that
    // language.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useInterface(language);
        auto page = makePage();
        page->resize(1100, 800);
        // Copies the application's direction to the page, so that Arabic is laid out from right to
        // left.
        page->setLayoutDirection(QGuiApplication::layoutDirection());
        const char* tabs[] = {"overview", "templates", "providers", "dispatches"};
        // The index picks both the file name and the button, so the array has to follow the order
        // of the tab strip.
        for (int i = 0; i < 4; ++i) {
            page->tabs()->button(i)->click();
            // Index 1 is the templates tab. The card's section is opened so that its contents are
            // in the picture.
            if (i == 1) {
                // The card has no meta object of its own: it is found by name.
                static_cast<NotificationAdminTemplateCard*>(page->findChild<QWidget*>(QStringLiteral("template_card_t1")))
                    ->section()
                    ->setExpanded(true);
            }
            save(page.get(), QStringLiteral("tab_%1_%2").arg(QLatin1String(tabs[i]), language));
        }
        // The loop ends on the dispatches tab, so these cards are found by name and saved as
        // widgets of their own.
        save(page->findChild<QWidget*>(QStringLiteral("template_card_t1")), QStringLiteral("card_template_") + language);
        save(page->findChild<QWidget*>(QStringLiteral("provider_card_r2")), QStringLiteral("card_provider_") + language);
        // r2 is saved as an ordinary card and r3 as a locked one, which covers both endings of the
        // row.
        save(page->findChild<QWidget*>(QStringLiteral("provider_card_r3")), QStringLiteral("card_provider_locked_") + language);

        // Copied once, so the flows below do not depend on the page's snapshot staying in place.
        const NotificationTemplateItem item = page->snapshot().templates[0];
        saveDialog(*page, page->createProvider(), QStringLiteral("dialog_new_provider_") + language);
        saveDialog(*page, page->editProvider(page->snapshot().providerRoutes[1]),
                   QStringLiteral("dialog_edit_provider_") + language);
        saveDialog(*page, page->createTemplate(), QStringLiteral("dialog_new_template_") + language);
        saveDialog(*page, page->editTemplate(item), QStringLiteral("dialog_edit_template_") + language);
        saveDialog(*page, page->createVersion(item), QStringLiteral("dialog_new_version_") + language);
        saveDialog(*page, page->editVersion(item.versions[1]), QStringLiteral("dialog_edit_version_") + language);
        saveDialog(*page, page->previewVersion(item.versions[0]), QStringLiteral("dialog_preview_data_") + language);

        // Registered before confirm is clicked, since the click sends the request. The body has a
        // line break so that the picture shows more than one line.
        backend.on("POST", QStringLiteral("/api/v1/notifications/versions/v1/preview/"))
            .reply(200, envelope(Json{{"subject", "Result LAB-7"}, {"body", "Dear Sara,\nyour result is ready."}}));
        auto preview = page->previewVersion(item.versions[0]);
        openedDialog(page.get())->confirmButton()->click();
        // The result dialog appears only after the reply has been handled, so the test waits for
        // its body label.
        ASSERT_TRUE(testing::waitUntil([&] { return page->findChild<QWidget*>(QStringLiteral("preview_body")) != nullptr; }));
        auto* result =
            qobject_cast<NotificationAdminDialog*>(page->findChild<QWidget*>(QStringLiteral("preview_body"))->window());
        result->adjustSize();
        save(result, QStringLiteral("dialog_preview_result_") + language);
        // The preview flow ends only when the result is closed, so this click must precede
        // runTask.
        result->confirmButton()->click();
        testing::runTask(std::move(preview));

        // With an empty tenant the new page cannot load, which brings up the error state for the
        // picture.
        notifications_test::setContext("", "org-1");
        auto failing = makePage();
        failing->resize(900, 500);
        save(failing.get(), QStringLiteral("error_") + language);
        // Restores the tenant, without which the next language's page would fail to load too.
        notifications_test::setContext("tenant-1", "org-1");
    }
}

}  // namespace
}  // namespace nuvra
