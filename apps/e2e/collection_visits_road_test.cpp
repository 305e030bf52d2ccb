// The laboratory administrator plans a field collection visit through the
// compiled application against the stand-in process: an unscheduled visit
// booked with the suspended night team (activated on the way), found on its
// day in the timeline, its task moved to ACCEPTED and EN_ROUTE from the
// detail, a skip to COLLECTING refused, and the hub showing the visit booked.

#include "apps/e2e/laboratory_road_fixture.h"
#include "testing/demo_account_ids.h"

namespace {

using namespace nuvra::e2e;
namespace demo_ids = nuvra::testing::demo_ids;

class CollectionVisitsRoad : public LaboratoryRoad {
protected:
    // The shown toast's text; empty when none.
    static QString toastText() {
        QWidget* toast = shownAnywhere<QWidget>("nuvra_snack_bar");
        return toast ? toast->accessibleName() : QString();
    }

    static bool cardReads(QWidget* card, const QString& text) {
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains(text)) return true;
        }
        return false;
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(CollectionVisitsRoad, TheAdministratorBooksAVisitAndMovesItsTaskFromTheDetail) {
    startClient();
    // Wide enough for the planner's three panels side by side.
    controller->view()->nativeWindow()->resize(1700, 1000);
    reachHomeInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"));
    if (HasFatalFailure()) return;

    openLaboratory(QStringLiteral("lab.collection_visits"));
    if (HasFatalFailure()) return;

    // Booked with the suspended night team, which the dialog activates first.
    QWidget* unscheduled = waitFor(("cv_unscheduled_card:" + demo_ids::unscheduledVisit.toLatin1()).constData());
    if (unscheduled == nullptr) screenshot("visits_00_no_unscheduled_card");
    ASSERT_NE(unscheduled, nullptr);
    screenshot("visits_01_hub");
    auto* schedule = unscheduled->findChild<QAbstractButton*>(QStringLiteral("cv_schedule_button"));
    ASSERT_NE(schedule, nullptr);
    schedule->click();
    QWidget* dialog = waitAnywhere("schedule_visit_dialog");
    ASSERT_NE(dialog, nullptr);
    QComboBox* team = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            team = dialog->findChild<QComboBox*>(QStringLiteral("schedule_team"));
            return team != nullptr && team->findData(demo_ids::nightShift) >= 0;
        },
        10s))
        << "the night team is offered";
    const int night = team->findData(demo_ids::nightShift);
    EXPECT_TRUE(team->itemText(night).contains(QLatin1String("SUSPENDED"))) << team->itemText(night).toStdString();
    team->setCurrentIndex(night);
    emit team->activated(night);
    screenshotOf(dialog, "visits_02_schedule_dialog");
    confirmTheBooking(dialog);
    if (HasFatalFailure()) return;

    // On its day in the timeline, and from there its detail.
    QWidget* card = findVisitOnItsDay(demo_ids::unscheduledVisit);
    ASSERT_NE(card, nullptr) << "the booked visit shows on its day";
    EXPECT_TRUE(cardReads(card, QStringLiteral("Night Shift")));
    screenshot("visits_03_on_its_day");
    clickMiddleOf(card);
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.collection_visits.detail")));
    QWidget* stepper = waitFor("lab_collection_stage_stepper");
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->property("taskStatus").toString(), QStringLiteral("ASSIGNED"));
    screenshot("visits_04_detail");

    chooseStage(stepper, 1);
    ASSERT_TRUE(waitUntil([&] { return stepper->property("taskStatus").toString() == QLatin1String("ACCEPTED"); }, 15s));
    EXPECT_TRUE(waitUntil([&] { return toastText().contains(QLatin1String("Accepted")); }, 5s)) << toastText().toStdString();
    chooseStage(stepper, 1);
    ASSERT_TRUE(waitUntil([&] { return stepper->property("taskStatus").toString() == QLatin1String("EN_ROUTE"); }, 15s));
    EXPECT_TRUE(waitUntil([&] { return toastText().contains(QLatin1String("En route")); }, 5s)) << toastText().toStdString();
    screenshot("visits_05_en_route");

    // A skip of two stages is refused: the toast names it and the banner stays until closed.
    chooseStage(stepper, 2);
    QWidget* banner = waitFor("lab_visit_stage_error_banner", 15s);
    ASSERT_NE(banner, nullptr) << "the refusal shows the banner";
    EXPECT_TRUE(waitUntil([&] { return toastText().contains(QLatin1String("COLLECTING")); }, 5s)) << toastText().toStdString();
    EXPECT_EQ(stepper->property("taskStatus").toString(), QStringLiteral("EN_ROUTE"));
    screenshot("visits_06_refused_skip");
    auto* close = waitFor<QAbstractButton>("lab_visit_stage_error_close");
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_TRUE(waitUntil([&] { return waitFor("lab_visit_stage_error_banner", 50ms) == nullptr; }, 5s));

    // Back on the hub the visit is booked with the night team.
    auto* again = waitFor<QAbstractButton>("labNavItem:lab.collection_visits");
    ASSERT_NE(again, nullptr);
    again->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.collection_visits")));
    EXPECT_EQ(waitFor(("cv_unscheduled_card:" + demo_ids::unscheduledVisit.toLatin1()).constData(), 2s), nullptr);
    card = findVisitOnItsDay(demo_ids::unscheduledVisit);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(cardReads(card, QStringLiteral("Night Shift")));
    EXPECT_TRUE(cardReads(card, QStringLiteral("Scheduled")));
    screenshot("visits_07_hub_after");
}

}  // namespace
