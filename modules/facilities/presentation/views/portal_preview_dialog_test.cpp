/*
 * Drives the preview dialog against a scripted back end through the facade and its API repository,
 * and checks both the requests sent and the widgets drawn. Answers come asynchronously, so the
 * tests wait for a request count or for isLoading() to turn false before they look at the result.
 * They cover the phone and dark switches, overlapping calls, failures with and without earlier
 * data, and screenshots in both layout directions.
 */
#include "modules/facilities/presentation/views/portal_preview_dialog.h"

#include "modules/facilities/services/facility_portal_facade_service.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

using nuvra::testing::waitUntil;

const QString kPreview = QStringLiteral("/api/v1/public-portals/p1/preview/");

// Builds a success reply with the given localised title beside a fixed "officialName". The title
// checks therefore also show that the localised title is the one displayed.
Json answer(const char* title, Json blocks = Json::array()) {
    return Json{{"success", true},
                {"data", Json{{"identity", Json{{"localized", Json{{"title", title}}}, {"officialName", "Lab"}}},
                              {"blocks", std::move(blocks)}}}};
}

class PortalPreview : public ::testing::Test {
protected:
    nuvra::testing::TestBackend backend;
    // Members are initialised in declaration order, so the back end is started here, before facade
    // asks for its base URL. The comma expression runs start() and then yields true.
    const bool started = (backend.start(), true);
    FacilityPortalFacadeService facade{
        std::make_shared<ApiFacilityPortalRepository>(nuvra::testing::clientOn(backend.baseUrl()))};
};

TEST_F(PortalPreview, AsksForTheStudioChoicesThenRedrawsForPhoneAndDark) {
    backend.on("GET", kPreview)
        .reply(200, answer("Central Laboratory",
                           Json::array({Json{{"type", "Hero"}, {"content", Json{{"title", "Welcome"}, {"body", "Fast results"}}}},
                                        Json{{"type", "FAQ"}, {"content", Json{{"heading", "Questions"}}}}})));
    // Created with new and not deleted by the test, since the dialog deletes itself on closing.
    // guard turns null when that has happened.
    auto* dialog = new PortalPreviewDialog(QStringLiteral("p1"), QStringLiteral("en"), QStringLiteral("royal-violet"), facade);
    QPointer<PortalPreviewDialog> guard(dialog);
    dialog->open();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
    auto sent = backend.requestsTo("GET", kPreview);
    ASSERT_EQ(sent.size(), 1u);
    // The raw text is compared, so the order of the three parameters counts too. "light" is the
    // dialog's default, as no mode has been chosen yet.
    EXPECT_EQ(sent[0].rawQuery, "lang=en&theme=royal-violet&color_mode=light");
    EXPECT_EQ(dialog->titleLabel()->text(), "Central Laboratory");
    // ASSERT rather than EXPECT, because the next line reads element 1 and must not run on a
    // shorter list.
    ASSERT_EQ(dialog->blockHeadings().size(), 2);
    EXPECT_EQ(dialog->blockHeadings()[1]->text(), "FAQ: Questions");
    ASSERT_EQ(dialog->blockBodies().size(), 1) << "a block without a body shows its heading only";
    EXPECT_EQ(dialog->blockBodies()[0]->text(), "Fast results");
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("portal_studio"), QStringLiteral("preview_desktop_light"));

    dialog->findChild<QToolButton*>(QStringLiteral("portalPreviewPhone"))->click();
    EXPECT_TRUE(dialog->isMobile());
    EXPECT_EQ(dialog->frame()->width(), 400);
    EXPECT_EQ(backend.requestsTo("GET", kPreview).size(), 1u) << "the frame changes without a call";

    auto* modes = dialog->findChild<QComboBox*>(QStringLiteral("portalPreviewColorMode"));
    modes->setCurrentIndex(modes->findData(QStringLiteral("dark")));
    // setCurrentIndex() does not emit activated, so the test emits it to act as a user's pick.
    emit modes->activated(modes->currentIndex());
    // The count proves that a second call was made; isLoading() being false could not tell that by
    // itself.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kPreview, 2));
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
    EXPECT_EQ(backend.requestsTo("GET", kPreview).back().rawQuery, "lang=en&theme=royal-violet&color_mode=dark");
    EXPECT_TRUE(dialog->frame()->styleSheet().contains(QStringLiteral("#071321")));
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("portal_studio"), QStringLiteral("preview_phone_dark"));

    dialog->findChild<QToolButton*>(QStringLiteral("portalPreviewClose"))->click();
    // The deletion may need a turn of the event loop after the click, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return guard.isNull(); }));
}

TEST_F(PortalPreview, OnlyTheNewestAnswerIsShownAndAFailureKeepsTheLast) {
    nuvra::testing::Route& route = backend.on("GET", kPreview);
    route.reply(200, answer("Arabic title"));
    PortalPreviewDialog dialog(QStringLiteral("p1"), QStringLiteral("ar"), QStringLiteral("nuvra-blue"), facade);
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
    EXPECT_EQ(dialog.titleLabel()->text(), "Arabic title");

    // The Kurdish answer comes late, after the Turkish one.
    route.handle([](const nuvra::testing::RecordedRequest& request) {
        const bool kurdish = request.queryValue(QStringLiteral("lang")) == QStringLiteral("ku");
        auto reply = nuvra::testing::ScriptedResponse::json(200, answer(kurdish ? "Kurdish title" : "Turkish title"));
        if (kurdish) reply.withDelay(400);
        return reply;
    });
    dialog.chooseLocale(QStringLiteral("ku"));
    // The constructor made request 1, so "ku" is number 2. It must have reached the back end
    // before "tr" is chosen, or the two calls would not overlap as intended.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kPreview, 2));
    dialog.chooseLocale(QStringLiteral("tr"));
    // The Turkish answer ends this wait, because an outdated call may not clear the loading state.
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
    EXPECT_EQ(dialog.titleLabel()->text(), "Turkish title");
    // Long enough for the Kurdish answer to arrive and be dropped.
    QTest::qWait(700);
    // If the dialog did not compare generations, the title would have changed to the Kurdish one
    // by now.
    EXPECT_EQ(dialog.titleLabel()->text(), "Turkish title");
    EXPECT_FALSE(dialog.isLoading());
    EXPECT_EQ(dialog.locale(), "tr");

    route.reply(500, Json{{"code", "SERVER_ERROR"}});
    dialog.chooseColorMode(QStringLiteral("dark"));
    // Request 4 follows the first load, "ku" and "tr". The mode change fails with a 500, but
    // loading still ends.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kPreview, 4));
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
    EXPECT_EQ(dialog.titleLabel()->text(), "Turkish title") << "a failed call keeps what was shown";
    // The guard returns before any fetch, so the count stays at 4.
    dialog.chooseLocale(QString());
    EXPECT_EQ(backend.requestsTo("GET", kPreview).size(), 4u) << "an empty choice is ignored";
}

TEST_F(PortalPreview, AFirstFailureShowsTheFixedTitleAndNoBlocks) {
    backend.on("GET", kPreview).reply(503, Json{{"code", "DOWN"}});
    PortalPreviewDialog dialog(QStringLiteral("p1"), QStringLiteral("ar"), QStringLiteral("nuvra-blue"), facade);
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
    // No answer was ever stored, so the page is drawn from an empty object, for which
    // previewTitle() gives this fixed text.
    EXPECT_FALSE(dialog.previewData());
    EXPECT_EQ(dialog.titleLabel()->text(), "بوابة المنشأة");
    EXPECT_TRUE(dialog.blockHeadings().isEmpty());
}

TEST_F(PortalPreview, ScreenshotsOfEveryModeInBothDirections) {
    backend.on("GET", kPreview)
        .reply(200, answer("المختبر المركزي",
                           Json::array({Json{{"type", "Hero"}, {"content", Json{{"title", "مرحباً"}, {"body", "نتائج سريعة"}}}},
                                        Json{{"type", "About"}, {"content", Json{{"title", "عن المختبر"}}}}})));
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        const QString suffix = direction == Qt::RightToLeft ? QStringLiteral("_ar") : QStringLiteral("_en");
        // The direction applies to the whole application, so it is set before the dialog is built.
        QGuiApplication::setLayoutDirection(direction);
        PortalPreviewDialog dialog(QStringLiteral("p1"), QStringLiteral("ar"), QStringLiteral("nuvra-blue"), facade);
        dialog.resize(1100, 850);
        dialog.show();
        ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
        for (const bool mobile : {false, true}) {
            // No wait is needed here, as a change of frame starts no call.
            dialog.chooseMobile(mobile);
            for (const char* mode : {"light", "dark"}) {
                // Even a mode that is already current is fetched again, so each picture is taken
                // after a fresh answer. Two directions, two frames and two modes give eight
                // pictures, with names such as "preview_phone_dark_ar".
                dialog.chooseColorMode(QLatin1String(mode));
                ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
                nuvra::testing::saveScreenshot(&dialog, QStringLiteral("portal_studio"),
                                               QStringLiteral("preview_%1_%2").arg(mobile ? "phone" : "desktop", mode) + suffix);
            }
        }
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace nuvra::facilities
