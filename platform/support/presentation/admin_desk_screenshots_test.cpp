/*
 * Drives one ticket desk through its main states, once per interface language, and saves a picture
 * of each: refusal, list, detail panel, image lightbox and delete confirmation. The single test
 * keeps the same window throughout, so each step starts from what the step before it left. The
 * fixture adds attachments, a phone number and notes to the first ticket, which the panel picture
 * then shows.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/support/presentation/admin_desk_test_support.h"
#include "platform/support/presentation/desk_attachment_tiles.h"
#include "platform/support/presentation/support_image_lightbox.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

namespace nuvra::desk_test {
namespace {

// The desk as a user sees it, with the interface in Arabic and in English:
// right to left either way.
class DeskScreenshots : public DeskTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        design::designServices().currentLanguage = [] { return QString::fromLatin1(GetParam()); };
        const auto file = [&](const char* id, const char* name, const char* type) {
            return Json{{"id", id},
                        {"file_name", name},
                        {"content_type", type},
                        {"view_url", backend.url(QStringLiteral("/files/") + QLatin1String(id)).toString().toStdString()}};
        };
        // Must follow the base setup, which assigns the whole ticket array. The list handler reads
        // the array when a request comes, so these changes reach the first load.
        tickets[0]["attachments"] =
            Json::array({file("p1", "results-screen.png", "image/png"), file("d1", "sample-report.pdf", "application/pdf"),
                         file("v1", "voice_1766222100000.wav", "audio/wav")});
        tickets[0]["user_phone"] = "+964 770 123 4567";
        tickets[0]["admin_notes"] = "تمت إحالة المشكلة لفريق المختبر.";
        // Keyed by the full address that view_url carries for p1, because FakePictures compares
        // whole strings.
        pictures->pictures[backend.url(QStringLiteral("/files/p1")).toString()] = picture();
    }
    Qt::LayoutDirection direction() const {
        return QLatin1String(GetParam()) == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    }
    QString name(const char* what) const { return QString::fromLatin1(what) + u'_' + QString::fromLatin1(GetParam()); }
    void shoot(QWidget* widget, const char* what) {
        QTest::qWait(100);  // layouts settle
        const QImage image = testing::saveScreenshot(widget, QStringLiteral("support/desk"), name(what));
        EXPECT_FALSE(image.isNull()) << what;
    }
};

TEST_P(DeskScreenshots, RefusalListPanelLightboxAndConfirmation) {
    setSuperuser(false);
    open(direction());
    EXPECT_TRUE(desk->showsRefusal());
    // The window runs left to right for "en", but the desk sets its own direction in its
    // constructor, so the expected value is the same for both parameters.
    EXPECT_EQ(desk->layoutDirection(), Qt::RightToLeft);
    shoot(window.get(), "refusal");

    // The desk listens to the identity context, so this change alone makes it ask its gate again,
    // build its panes and start the first load.
    setSuperuser(true);
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->showsRefusal() && !desk->isLoading(); }));
    shoot(window.get(), "list");

    select("t-1");
    auto* tile = find<DeskFileTile>(QStringLiteral("support_tile_p1"));
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return tile->showsPicture(); }));
    shoot(window.get(), "panel");

    desk->showImageLightbox(backend.url(QStringLiteral("/files/p1")).toString(), QStringLiteral("results-screen.png"));
    auto* box = window->findChild<SupportImageLightbox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return !box->isLoading(); }));
    EXPECT_FALSE(box->hasFailed());
    shoot(box, "lightbox");
    box->reject();

    desk->deleteSelectedTicket();
    design::NuvraConfirmationDialog* dialog = nullptr;
    // The dialog is a window of its own, so it is looked for among the application's top-level
    // widgets and not under the desk.
    ASSERT_TRUE(testing::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<design::NuvraConfirmationDialog*>(top); found && found->isVisible()) dialog = found;
        }
        return dialog != nullptr;
    }));
    shoot(dialog, "confirmation");
    dialog->cancelButton()->click();
    // A request sent by mistake would need the event loop to reach the back end, so some time
    // passes before its absence is checked.
    QTest::qWait(50);
    EXPECT_TRUE(backend.requestsTo(QStringLiteral("DELETE"), kList + QStringLiteral("t-1/")).empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, DeskScreenshots, ::testing::Values("ar", "en"));

}  // namespace
}  // namespace nuvra::desk_test
