// The query designer reached from the laboratory's report execution hub in
// the running program: the administrator in English, the technician in Arabic.

#include "apps/e2e/laboratory_road_fixture.h"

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
    startClient();
    reachHomeInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    openLaboratory(QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;
    expectDesignerReady("query_designer_admin_en");
}

// Run in a process of its own (see CMakeLists.txt).
TEST_F(QueryDesignerRoad, TheTechnicianOpensTheDesignerInArabic) {
    startClient();
    signInAs(QStringLiteral("lab.technician@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(reachHome());
    openLaboratory(QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;
    expectDesignerReady("query_designer_technician_ar");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

}  // namespace
}  // namespace nuvra::e2e
