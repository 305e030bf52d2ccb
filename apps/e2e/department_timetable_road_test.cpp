// The department's instructors and timetable through the compiled application
// against the stand-in back end: the department head links the demo teacher
// to a new course for two groups on the instructors tab (the course, both
// sections and the assignments show in the teacher's panel) and changes the
// teacher's hour limit (the card reads it back). On the timetable tab a room
// is added and a lecture of one of the new sections; a second lecture in that
// room at the same time is refused with the clash's text; the lecture is
// opened from its card and deleted; the export is saved through the real save
// dialog.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "testing/demo_account_ids.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace nuvra::e2e;
namespace demo_ids = nuvra::testing::demo_ids;

class DepartmentTimetableRoad : public RoadFixture {
protected:
    DepartmentTimetableRoad() : RoadFixture("education/department/e2e") {}
    static bool labelsContaining(QWidget* within, const QString& text, int count) {
        if (within == nullptr) return false;
        int found = 0;
        for (QLabel* label : within->findChildren<QLabel*>()) found += label->isVisible() && label->text().contains(text);
        return found == count;
    }
    QString shownToast() {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* toast : top->findChildren<nuvra::design::NuvraToast*>())
                if (toast->isVisible()) return toast->message();
        return {};
    }
    void confirm(QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("acad_dialog_confirm"));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    // Picks in the dialog's dropdown `name` the entry whose text contains `text`.
    static void pick(QWidget* dialog, const char* name, const QString& text) {
        auto* combo = dialog->findChild<QWidget*>(QString::fromLatin1(name))->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr) << name;
        int index = -1;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).contains(text)) index = i;
        ASSERT_GE(index, 0) << name << " " << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // A lecture of the road's course on Wednesday's first period in the road's room.
    void addRoadLecture(const QString& group) {
        clickMiddleOf(waitFor("tt_add_slot"));
        QWidget* dialog = waitAnywhere("tt_slot_dialog");
        ASSERT_NE(dialog, nullptr);
        pick(dialog, "tt_field_section", QStringLiteral("RD777 · Road robotics (") + group + u')');
        pick(dialog, "tt_field_day", QStringLiteral("Wednesday"));
        pick(dialog, "tt_field_period", QStringLiteral("P1"));
        pick(dialog, "tt_field_room", QStringLiteral("RDR · Road room"));
        pick(dialog, "tt_field_instructor", QStringLiteral("Demo Teacher"));
        confirm(dialog);
        ASSERT_TRUE(waitUntil([&] { return shownAnywhere("tt_slot_dialog") == nullptr; }, 10s));
    }
};

TEST_F(DepartmentTimetableRoad, TheHeadLinksATeacherToANewCourseAndPlansAndRemovesItsLecture) {
    openDepartmentAsHead();
    if (HasFatalFailure()) return;

    // Instructors: link the teacher to a new course for the two stage-2 groups.
    clickMiddleOf(waitFor("sidebar_tab_3"));
    if (HasFatalFailure()) return;
    QWidget* card = waitFor(("inst_card_" + demo_ids::users::teacher.toStdString()).c_str(), 20s);
    ASSERT_NE(card, nullptr);
    clickMiddleOf(card->findChild<QWidget*>(QStringLiteral("inst_open")));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("inst_drawer"), nullptr);
    clickMiddleOf(waitFor("inst_link"));
    QWidget* link = waitAnywhere("inst_link_dialog");
    ASSERT_NE(link, nullptr);
    link->findChild<QAbstractButton*>(QStringLiteral("inst_mode_new"))->click();
    type(link->findChild<QWidget*>(QStringLiteral("inst_field_course_code")), QStringLiteral("RD777"));
    type(link->findChild<QWidget*>(QStringLiteral("inst_field_course_name")), QStringLiteral("Road robotics"));
    for (auto* chip : link->findChildren<nuvra::design::NuvraChip*>()) {
        if (!chip->objectName().startsWith(QLatin1String("inst_group_chip_"))) continue;
        const bool wanted = chip->objectName().endsWith(demo_ids::student_groups::groupA) ||
                            chip->objectName().endsWith(demo_ids::student_groups::groupB);
        if (chip->isSelected() != wanted) chip->click();
    }
    screenshotOf(link, "10_link_course");
    confirm(link);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil(
        [&] { return labelsContaining(waitFor("inst_drawer", 50ms), QStringLiteral("RD777 · Road robotics"), 2); }, 20s))
        << "the course's two group sections are the teacher's";
    screenshot("11_instructor_drawer");

    // The hour limit, read back on the teacher's card.
    clickMiddleOf(waitFor("inst_profile"));
    QWidget* profile = waitAnywhere("inst_profile_dialog");
    ASSERT_NE(profile, nullptr);
    type(profile->findChild<QWidget*>(QStringLiteral("inst_field_max_hours")), QStringLiteral("12"));
    confirm(profile);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil(
        [&] {
            QWidget* now = waitFor(("inst_card_" + demo_ids::users::teacher.toStdString()).c_str(), 50ms);
            QWidget* bar = now ? now->findChild<QWidget*>(QStringLiteral("inst_workload")) : nullptr;
            // The teacher's ten and a half hours of demo lectures, each as long as its period.
            return bar && bar->accessibleName().startsWith(QStringLiteral("10.5 / 12"));
        },
        20s));

    // Timetable: a room, a lecture of the new course, a clash refused, the lecture opened and deleted.
    clickMiddleOf(waitFor("sidebar_tab_4"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("dept_timetable_page", 20s), nullptr);
    ASSERT_NE(waitFor("tt_filters", 20s), nullptr);
    clickMiddleOf(waitFor("tt_add_room"));
    QWidget* room = waitAnywhere("tt_room_dialog");
    ASSERT_NE(room, nullptr);
    type(room->findChild<QWidget*>(QStringLiteral("tt_field_room_code")), QStringLiteral("RDR"));
    type(room->findChild<QWidget*>(QStringLiteral("tt_field_room_name")), QStringLiteral("Road room"));
    confirm(room);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (auto* chip : root()->findChildren<nuvra::design::NuvraChip*>())
                if (chip->isVisible() && chip->text().startsWith(QStringLiteral("RDR · Road room"))) return true;
            return false;
        },
        20s));

    addRoadLecture(QStringLiteral("2-A"));
    if (HasFatalFailure()) return;
    clickMiddleOf(waitFor("tt_view_chip_1"));
    if (HasFatalFailure()) return;
    const auto roadCard = [&]() -> QWidget* {
        for (QWidget* each : root()->findChildren<QWidget*>())
            if (each->isVisible() && each->objectName().startsWith(QLatin1String("tt_card_")) &&
                labelsContaining(each, QStringLiteral("Road robotics"), 1))
                return each;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            if (QWidget* wednesday = waitFor("tt_day_chip_3", 50ms); wednesday && roadCard() == nullptr)
                qobject_cast<QAbstractButton*>(wednesday)->click();
            return roadCard() != nullptr;
        },
        20s))
        << "the lecture shows on Wednesday";
    screenshot("12_timetable_lecture");

    addRoadLecture(QStringLiteral("2-B"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return shownToast() == QStringLiteral("The room is already booked at this time."); }, 20s))
        << shownToast().toStdString();
    screenshot("13_timetable_clash");

    clickMiddleOf(roadCard());
    if (HasFatalFailure()) return;
    QWidget* detail = waitAnywhere("tt_detail_dialog");
    ASSERT_NE(detail, nullptr);
    screenshotOf(detail, "14_timetable_detail");
    detail->findChild<QAbstractButton*>(QStringLiteral("tt_detail_delete"))->click();
    ASSERT_TRUE(waitUntil([&] { return roadCard() == nullptr && shownAnywhere("tt_detail_dialog") == nullptr; }, 20s))
        << "the lecture is gone";

    // The export through the real save dialog.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("timetable_MORNING.xlsx"));
    clickMiddleOf(waitFor("tt_export"));
    answerFileDialog(path);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path) && shownToast() == QStringLiteral("The file was saved."); }, 20s));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("PK"));
    screenshot("15_timetable_exported");
}

}  // namespace
