// The query designer reached from the laboratory's data and reports hub in
// the running program: the administrator in English through New query; the
// technician in Arabic sees the saved queries without it.

#include "apps/e2e/laboratory_road_fixture.h"

#include <QAbstractItemView>

namespace nuvra::e2e {
namespace {

class QueryDesignerRoad : public LaboratoryRoad {
protected:
    // The designer of the default source, its catalog loaded, the builder on screen.
    void expectDesignerReady(const char* shot) {
        ASSERT_NE(waitFor("semantic-query-designer-page", 30s), nullptr);
        ASSERT_NE(waitFor("simple-query-builder", 30s), nullptr) << "the catalog loads into the builder";
        EXPECT_NE(waitFor("query-builder-data-source-selector"), nullptr);
        EXPECT_NE(waitFor("section-entities"), nullptr) << "the default source links several tables";
        auto* save = waitFor<QAbstractButton>("btn-save-and-apply");
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(waitUntil([&] { return save->isEnabled(); }, 10s));
        settledScreenshot(shot);
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(QueryDesignerRoad, TheAdministratorOpensTheDesignerFromTheHub) {
    openLaboratoryInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;
    auto* newQuery = waitFor<QAbstractButton>("btn_create_new_query", 30s);
    ASSERT_NE(newQuery, nullptr) << "the administrator may create queries";
    newQuery->click();
    expectDesignerReady("query_designer_admin_en");
}

// Run in a process of its own (see CMakeLists.txt).
TEST_F(QueryDesignerRoad, TheTechnicianSeesTheSavedQueriesInArabic) {
    startInTheLaboratoryAs(QStringLiteral("lab.technician@demo.nuvra.local"), QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;
    auto* list = waitFor<QAbstractItemView>("query-card-list", 30s);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(waitUntil([&] { return list->model()->rowCount() > 0; }, 20s)) << "the demo queries are listed";
    EXPECT_EQ(waitFor("btn_create_new_query", 500ms), nullptr) << "the technician may not publish queries";
    settledScreenshot("query_hub_technician_ar");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

}  // namespace
}  // namespace nuvra::e2e
