// The department's students through the compiled application against the
// stand-in back end: the department head opens the department from the home
// tile, goes to the students tab from the overview's students tile, adds a
// student by hand into the second group and sees the drawer with the new
// claim code. A fresh students page, opened again from the sidebar, finds the
// student by search and shows its group and its account not yet linked.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace {

using namespace nuvra::e2e;

constexpr char kDepartmentHead[] = "department.head@demo.nuvra.local";
constexpr char kDepartmentTile[] = "btnOpenApp:6f1c2a10-0000-4000-8000-000000002003";
const QString kGroupB = QStringLiteral("6f1c2a10-0000-4000-8000-000000003602");

class DepartmentStudentsRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        useArtifacts("education/department/e2e");
    }
    // The table row of the student numbered `number`; -1 when it is not shown.
    static int rowOf(QTableView* table, const QString& number) {
        QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 2).data().toString() == number) return row;
        }
        return -1;
    }
};

TEST_F(DepartmentStudentsRoad, TheHeadAddsAStudentAndFindsItAgainOnAFreshPage) {
    startClient();
    reachHomeInEnglishAs(QString::fromLatin1(kDepartmentHead));
    if (HasFatalFailure()) return;
    auto* tile = waitFor<QAbstractButton>(kDepartmentTile);
    ASSERT_NE(tile, nullptr);
    tile->click();
    ASSERT_NE(waitFor("department_shell"), nullptr);
    ASSERT_NE(waitFor("dept_command_center", 20s), nullptr);
    clickMiddleOf(waitFor("dept_kpi_2"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("dept_students_page"), nullptr);
    auto* table = waitFor<QTableView>("students_table");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() > 0; }, 10s));
    const int before = table->model()->rowCount();
    screenshot("01_students");

    clickMiddleOf(waitFor("students_add"));
    if (HasFatalFailure()) return;
    QWidget* dialog = waitAnywhere("acad_student_dialog");
    ASSERT_NE(dialog, nullptr);
    const QString number = QStringLiteral("ROAD-%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000);
    type(dialog->findChild<QWidget*>(QStringLiteral("acad_field_student_number")), number);
    type(dialog->findChild<QWidget*>(QStringLiteral("acad_field_student_name")), QStringLiteral("Road Student"));
    type(dialog->findChild<QWidget*>(QStringLiteral("acad_field_student_email")), QStringLiteral("road@demo.nuvra.local"));
    auto* groupB = dialog->findChild<QAbstractButton*>(QStringLiteral("acad_student_group_chip_") + kGroupB);
    ASSERT_NE(groupB, nullptr);
    groupB->click();
    screenshotOf(dialog, "02_add_student");
    auto* confirm = dialog->findChild<QAbstractButton*>(QStringLiteral("acad_dialog_confirm"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();

    // The drawer opens on the new student with its one-time code.
    auto* drawer = waitFor("student_drawer", 20s);
    ASSERT_NE(drawer, nullptr);
    EXPECT_NE(labelReading(drawer, QStringLiteral("Road Student")), nullptr);
    auto* code = waitFor<QLabel>("student_claim_code");
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() == before + 1; }, 10s));
    screenshot("03_student_added");

    // A fresh page: away to the overview and back through the sidebar, then a search.
    clickMiddleOf(waitFor("sidebar_tab_0"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("dept_command_center", 20s), nullptr);
    clickMiddleOf(waitFor("sidebar_tab_2"));
    if (HasFatalFailure()) return;
    table = waitFor<QTableView>("students_table");
    ASSERT_NE(table, nullptr);
    type(waitFor("students_search"), number);
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() == 1 && rowOf(table, number) == 0; }, 10s))
        << "only the new student matches its number";
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), QStringLiteral("Road Student"));
    EXPECT_EQ(table->model()->index(0, 3).data().toString(), QStringLiteral("2-B")) << "in the chosen group";
    EXPECT_EQ(table->model()->index(0, 9).data(Qt::UserRole + 2).toString(), QStringLiteral("Not linked"));
    screenshot("04_student_found");
}

}  // namespace
