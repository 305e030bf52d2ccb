/*
 * Tests the schedule rules directly and then the card built on them, with schedules parsed from
 * JSON, so the parsing is exercised as well. The card replaces its frame through deleteLater, so
 * after a second build runDeferredDeletes must run before labels or buttons are collected;
 * otherwise those of the old frame would be counted too. Language, layout direction and font
 * belong to the whole process, and the tests set them before building what depends on them.
 */
#include "modules/education/attendance/presentation/personal_schedule_card.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/personal_schedule_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// Gives a complete theory-like slot and lets extra replace single fields: {{"section_id", ""}}
// keeps everything else and empties the section. extra must be an object for the merge, hence the
// default.
Json slotJson(const char* id, int day, Json extra = Json::object()) {
    Json json{{"id", id},
              {"section_id", "s1"},
              {"course_name", "شبكات الحاسوب"},
              {"day_of_week", day},
              {"starts_at", "08:30"},
              {"ends_at", "10:00"},
              {"room_code", "B-12"},
              {"group_code", "A"}};
    json.update(extra);
    return json;
}

// The full list, today's list and the next slot are passed independently, so a test can make them
// disagree, for instance a slot for today with an empty full list.
PersonalScheduleModel schedule(int today, Json all, Json todaySlots = Json::array(), Json next = nullptr) {
    return PersonalScheduleModel::fromJson(Json{{"today_day", today},
                                                {"today_slots", todaySlots},
                                                {"all_slots", all},
                                                {"next_slot", next},
                                                {"total_weekly_hours", 12.0}});
}

// An empty objectName takes in the texts of all labels, badges included if they are labels. The
// week test compares the result as a list, so it relies on labels being found in the order they
// were built.
QStringList labelsOf(const QWidget& widget, const QString& objectName = {}) {
    QStringList texts;
    for (const auto* label : widget.findChildren<QLabel*>()) {
        if (objectName.isEmpty() || label->objectName() == objectName) texts << label->text();
    }
    return texts;
}

// Rebuilt parts leave through deleteLater.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Leaves out the week toggle, which is the one button of a visible card that opens no slot.
QList<design::NuvraButton*> openButtons(const QWidget& widget) {
    QList<design::NuvraButton*> buttons;
    for (auto* button : widget.findChildren<design::NuvraButton*>()) {
        if (button->objectName() != u"week_toggle") buttons << button;
    }
    return buttons;
}

TEST(PersonalScheduleRules, DaysLabelsAndBadges) {
    // The last pair is outside the 0 to 6 range of weekdays and falls back to the Friday key.
    const std::pair<int, const char*> days[] = {{0, "edu_tt_day_sun"}, {3, "edu_tt_day_wed"}, {4, "edu_tt_day_thu"},
                                                {5, "edu_tt_day_fri"}, {6, "edu_tt_day_sat"}, {9, "edu_tt_day_fri"}};
    for (const auto& [day, key] : days) EXPECT_EQ(schedulecard::dayKey(day), key) << day;

    // With an empty start time the range falls back to the period number, so 3 reads as P3.
    auto slot =
        ScheduleSlotModel::fromJson(slotJson("1", 0, {{"lecture_type", "practical"}, {"starts_at", ""}, {"period_number", 3}}));
    EXPECT_TRUE(schedulecard::isPractical(slot));
    EXPECT_EQ(slot.timeRange(), "P3");
    EXPECT_EQ(schedulecard::openLabelKey(slot), "edu_teacher_open");
    // One window already held today turns the same button from opening a session into opening a
    // follow-up.
    slot.todayWindowsCount = 1;
    EXPECT_EQ(schedulecard::openLabelKey(slot), "edu_open_followup_window");
    // The code stands in for the title once the name is empty.
    slot.courseName.clear();
    slot.courseCode = "CS301";
    EXPECT_EQ(schedulecard::courseTitle(slot), "CS301");

    struct Case {
        bool isToday;
        const char* status;
        // No value means that no badge is expected.
        std::optional<QString> code;
    };
    const Case cases[] = {{true, "LIVE_OPEN", "SUCCESS"}, {true, "TAKEN", "SUCCESS"},    {true, "MISSED", "WARNING"},
                          {true, "UPCOMING", "INFO"},     {true, "OTHER", std::nullopt}, {false, "LIVE_OPEN", std::nullopt},
                          {true, "", std::nullopt}};
    // The slot is reused, and each round sets both fields the badge depends on. LIVE_OPEN appears
    // twice to show that a slot which is not today's gets no badge, whatever its status.
    for (const Case& c : cases) {
        slot.isToday = c.isToday;
        slot.todayStatus = QString::fromLatin1(c.status);
        const auto badge = schedulecard::executionBadge(slot);
        // Turning a missing badge into an empty optional lets one comparison cover both the wrong
        // code and a badge that should not be there.
        EXPECT_EQ(badge ? std::optional(badge->status) : std::nullopt, c.code) << c.status << c.isToday;
    }
    // The badge text is compared literally below, so the language must be fixed first. This test
    // has no fixture to clean up after it, so it resets the language itself.
    nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    slot.isToday = true;
    slot.todayStatus = "TAKEN";
    slot.todayPresentCount = 18;
    slot.todayEnrolledCount = 25;
    EXPECT_EQ(schedulecard::executionBadge(slot)->text, "Taken 18/25");
    PlatformLocalizationEngine::resetForTesting();

    // Slots go in as Wednesday, Thursday, Saturday, Sunday, Saturday and come out as Saturday with
    // two, Sunday and Wednesday with one each. The week starts on Saturday, Thursday is left out
    // and days without slots are skipped.
    const auto week = schedulecard::weekDays(
        schedule(0, Json::array({slotJson("w", 3), slotJson("t", 4), slotJson("s1", 6), slotJson("u", 0), slotJson("s2", 6)})));
    ASSERT_EQ(week.size(), 3);
    EXPECT_EQ(week[0].first, 6);
    EXPECT_EQ(week[0].second.size(), 2);
    EXPECT_EQ(week[0].second[1].id, "s2");  // the server's order within a day
    EXPECT_EQ(week[1].first, 0);
    EXPECT_EQ(week[2].first, 3);
}

class PersonalScheduleCardTest : public ::testing::Test {
protected:
    // Both settings are global and would otherwise leak into the tests that run next.
    void TearDown() override {
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

TEST_F(PersonalScheduleCardTest, EmptyHolidayWeekAndOpenRules) {
    PersonalScheduleCard card;
    // A slot for today is given on purpose: the card must still hide, because the full list is
    // empty.
    card.setSchedule(schedule(0, Json::array(), Json::array({slotJson("x", 0)})));
    EXPECT_TRUE(card.isHidden());

    // Thursday: a holiday even with today slots listed; the week has no day for Thursday and Friday slots.
    card.setSchedule(schedule(4, Json::array({slotJson("t", 4), slotJson("f", 5)}), Json::array({slotJson("t", 4)})));
    EXPECT_FALSE(card.isHidden());
    // No flush is needed yet, as the empty schedules before this one built no frame.
    EXPECT_TRUE(labelsOf(card).contains(EducationText::et("edu_tt_holiday_today")));
    card.toggleWeek();
    EXPECT_TRUE(card.isWeekExpanded());
    // toggleWeek has built a second frame; without this the first one's labels would still be
    // found.
    runDeferredDeletes();
    EXPECT_TRUE(labelsOf(card, "week_day").isEmpty());

    // The week stays open across a new schedule; every row of a teacher's own section can open.
    QList<std::pair<QString, QString>> opened;
    const OpenSlotAction open = [&](const QString& section, const QString& id) { opened.append({section, id}); };
    // Slot a has one window in today's list but none in the full list or as the next slot. That
    // makes the follow-up label a sign that button 1 really is today's row.
    card.setSchedule(schedule(0, Json::array({slotJson("a", 0), slotJson("b", 6, {{"section_id", ""}})}),
                              Json::array({slotJson("a", 0, {{"today_windows_count", 1}})}), slotJson("a", 0)),
                     open);
    runDeferredDeletes();
    EXPECT_TRUE(card.isWeekExpanded());
    EXPECT_EQ(labelsOf(card, "week_day"),
              (QStringList{EducationText::et("edu_tt_day_sat"), EducationText::et("edu_tt_day_sun")}));
    const auto buttons = openButtons(card);
    ASSERT_EQ(buttons.size(), 3);  // next lecture, today's row, the week's Sunday row; none for the empty section
    // One press must give exactly one call, with the section first and the slot id second.
    buttons[1]->click();
    EXPECT_EQ(opened, (QList<std::pair<QString, QString>>{{"s1", "a"}}));
    EXPECT_EQ(buttons[1]->text(), EducationText::et("edu_open_followup_window"));

    // Without an action the card only informs.
    card.setSchedule(schedule(0, Json::array({slotJson("a", 0)}), Json::array({slotJson("a", 0)}), slotJson("a", 0)));
    runDeferredDeletes();
    EXPECT_TRUE(openButtons(card).isEmpty());
}

TEST_F(PersonalScheduleCardTest, Screenshots) {
    // Bundled fonts keep the images independent of the fonts installed on the machine. Without the
    // environment variable the current directory has to be the source root.
    theme::registerBundledFonts(QDir(qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath())).filePath("assets/fonts"));
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        // Direction and font are set by hand for each language, before the card is built.
        QGuiApplication::setLayoutDirection(language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        QApplication::setFont(QFont(language == u"ar" ? QStringLiteral("Noto Sans Arabic") : QStringLiteral("Roboto"), 10));
        PersonalScheduleCard card;
        // Today is Sunday, with one lecture taken and one upcoming, plus a Saturday slot that
        // shows up in the expanded week. The next lecture has a section and an action is given, so
        // its box gets the open button measured below.
        card.setSchedule(
            schedule(0,
                     Json::array({slotJson("a", 0,
                                           {{"is_today", true},
                                            {"today_status", "TAKEN"},
                                            {"today_present_count", 18},
                                            {"today_enrolled_count", 25}}),
                                  slotJson("b", 0, {{"lecture_type", "PRACTICAL"}, {"starts_at", "10:30"}, {"ends_at", "12:00"}}),
                                  slotJson("c", 6)}),
                     Json::array({slotJson("a", 0,
                                           {{"is_today", true},
                                            {"today_status", "TAKEN"},
                                            {"today_present_count", 18},
                                            {"today_enrolled_count", 25},
                                            {"today_windows_count", 1}}),
                                  slotJson("b", 0,
                                           {{"lecture_type", "PRACTICAL"},
                                            {"starts_at", "10:30"},
                                            {"ends_at", "12:00"},
                                            {"is_today", true},
                                            {"today_status", "UPCOMING"}})}),
                     slotJson("b", 0, {{"lecture_type", "PRACTICAL"}, {"starts_at", "10:30"}, {"ends_at", "12:00"}})),
            [](const QString&, const QString&) {});
        card.toggleWeek();
        card.show();
        // The frame from before the toggle is removed first, so that it takes no room in the
        // layout when the card is resized.
        runDeferredDeletes();
        // A card shown alone gets no height from a surrounding page, so the test asks for the
        // height that fits 620 and sets it.
        card.resize(620, card.heightForWidth(620));  // what a scrolling page gives it
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage shot = nuvra::testing::saveScreenshot(&card, "education", QStringLiteral("personal_schedule_") + language);
        // The next lecture's box holds its open button whole, in either script.
        const auto* box = card.findChild<QWidget*>(QStringLiteral("next_lecture"));
        ASSERT_NE(box, nullptr);
        const auto buttons = box->findChildren<design::NuvraButton*>();
        ASSERT_EQ(buttons.size(), 1);
        // The button is a direct child of the box, so both bottoms are in the box's own
        // coordinates.
        EXPECT_LE(buttons[0]->geometry().bottom(), box->contentsRect().bottom()) << language.toStdString();
        // Catches a box squeezed below what its content needs, which could happen with the button
        // still inside its bounds.
        EXPECT_GE(box->height(), box->minimumSizeHint().height()) << language.toStdString();
        EXPECT_FALSE(shot.isNull());
    }
}

}  // namespace
}  // namespace nuvra::attendance
