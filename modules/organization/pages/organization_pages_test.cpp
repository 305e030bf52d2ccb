/*
 * Tests the translation fallback, the rows, the list and tree pages and the page registration
 * against a scripted backend. A typical page test sets the answers for a route, builds a page,
 * which starts loading in its constructor, and waits for its state to change before checking the
 * widgets. Widgets are found by the object names the pages set, so renaming one there means
 * renaming it here.
 */
#include "modules/organization/pages/create_organization_wizard_page.h"
#include "modules/organization/pages/enterprise_organization_registrar.h"
#include "modules/organization/pages/org_page_parts.h"
#include "modules/organization/pages/org_structure_pages.h"
#include "modules/organization/pages/organization_localization.h"
#include "modules/organization/pages/organization_pages_test_support.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/code_texts.h"
#include "platform/localization/localization_test_support.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "testing/label_ink.h"
#include "testing/ui_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace nuvra::organization {
namespace {

using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;
using organization_test::envelope;

// Both the departments page and the units page read this route.
const QString kUnits = QStringLiteral("/api/v1/organizations/units/");
const QString kTree = QStringLiteral("/api/v1/organizations/tree/");

class OrgTrTest : public testsupport::LocalizationTest {};

TEST_F(OrgTrTest, PrefixMissingEntriesCaseOnlyAnswersAndUnderscores) {
    // Only the first entry is a real translation. The other two repeat their key in another case,
    // "titleunits" directly and "Lbl x" as the label of "lbl_x", so both must count as missing.
    CatalogStore::instance().install(testsupport::snapshotText(
        QStringLiteral("ar"), 1,
        Json{{"organization", {{"titleDepartments", "الأقسام"}, {"titleUnits", "titleunits"}, {"lbl_x", "Lbl x"}}}}));
    struct Row {
        const char* key;
        const char* expected;
    };
    // The first two keys reach one entry with and without the prefix. "org.status-pending_now"
    // keeps only what follows the dot, with its marks as blanks, and the bare prefix leaves
    // nothing to show.
    for (const Row& row : std::vector<Row>{{"organization.titleDepartments", "الأقسام"},
                                           {"titleDepartments", "الأقسام"},
                                           {"titleMissing", "titleMissing"},
                                           {"titleUnits", "titleUnits"},
                                           {"lbl_x", "lbl x"},
                                           {"org.status-pending_now", "status pending now"},
                                           {"organization.", ""}}) {
        EXPECT_EQ(orgTr(QString::fromLatin1(row.key)), QString::fromUtf8(row.expected)) << row.key;
    }
}

class StructurePagesTest : public organization_test::PagesTest {};

TEST_F(StructurePagesTest, DepartmentAndUnitRowsAsDrawn) {
    DepartmentDTO department;
    department.code = QStringLiteral("ADM");
    department.name = QStringLiteral("Administration");
    // Neither manager nor staff count is set here, so the row must show the no-manager text and a
    // count of 0.
    const OrgRow noManager = departmentRow(department);
    EXPECT_EQ(noManager.subtitle, QStringLiteral("ADM • ") + orgTr(QStringLiteral("lblNoManager")));
    EXPECT_EQ(noManager.chip, QStringLiteral("0 ") + orgTr(QStringLiteral("lblStaff")));
    department.managerName = QStringLiteral("Rana");
    department.staffCount = 12;
    EXPECT_EQ(departmentRow(department).subtitle, QStringLiteral("ADM • Rana"));
    UnitDTO unit;
    unit.code = QStringLiteral("QC");
    unit.name = QStringLiteral("Quality");
    EXPECT_EQ(unitRow(unit).subtitle, QStringLiteral("QC • ") + unitTypeName(unit.unitType));
    // The type is left at its default; the row must show a name for it, not the bare code.
    EXPECT_NE(unitTypeName(unit.unitType), QStringLiteral("UNIT"));
    EXPECT_TRUE(unitRow(unit).chip.isEmpty());
}

// A unit's type reads as its name in the interface language, never as its code.
TEST_F(StructurePagesTest, AUnitTypeReadsAsItsNameInTheInterfaceLanguage) {
    // The range is the Unicode block for Arabic; one letter from it proves that a real translation
    // was found.
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    nuvra::testing::useUiLanguage(QStringLiteral("ar"));
    UnitDTO unit;
    unit.code = QStringLiteral("QC");
    // The expected key is built in upper case, so "department" must read the same as "DEPARTMENT".
    for (const char* type : {"UNIT", "DEPARTMENT", "department"}) {
        unit.unitType = QString::fromLatin1(type);
        const QString name =
            PlatformLocalizationEngine::translate(QStringLiteral("unitType_") + unit.unitType.toUpper(), u"organization");
        EXPECT_TRUE(name.contains(arabicLetter)) << type << " " << name.toStdString();
        EXPECT_EQ(unitRow(unit).subtitle, QStringLiteral("QC • ") + name) << type;
    }
    // A type the catalogue does not name reads in words.
    unit.unitType = QStringLiteral("QUALITY_CELL");
    EXPECT_EQ(unitRow(unit).subtitle, QStringLiteral("QC • ") + codeInWords(unit.unitType));
    EXPECT_FALSE(unitRow(unit).subtitle.contains(u'_'));
    // Layout direction and engine are shared by the whole process, so they are put back for later
    // tests. The checks above do not stop the test, so this runs even if one fails.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    PlatformLocalizationEngine::resetForTesting();
}

// A Latin unit name and its line keep to the row's start edge, beside the
// icon, in either direction.
TEST_F(StructurePagesTest, ALatinUnitNameSitsAtTheStartEdgeInBothDirections) {
    UnitDTO unit;
    unit.code = QStringLiteral("QC");
    unit.name = QStringLiteral("Quality Control");
    const OrgRow shown = unitRow(unit);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "rtl" : "ltr");
        QWidget list;
        list.setLayoutDirection(direction);
        QWidget* row = OrgPageParts::row(shown.icon, shown.title, shown.subtitle, shown.chip, &list);
        // The list has no layout of its own, so the row would not get this width by itself.
        row->resize(600, 80);
        list.resize(600, 80);
        list.show();
        QApplication::processEvents();
        for (const char* name : {"orgRowTitle", "orgRowSubtitle"}) {
            auto* label = row->findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr) << name;
            // The label must be much wider than its text, or the halves compared below would say
            // nothing about the edge. Of the 600 pixels, margins, icon and gap take 16 + 24 + 12,
            // which leaves about 548.
            ASSERT_GT(label->width(), 300) << name;
            const auto [first, last] = testing::inkedColumns(label);
            // Guards the checks below against a label on which nothing was drawn.
            ASSERT_GE(last, first) << name << " is painted";
            // From right to left the text starts at the right, so even its leftmost ink lies past
            // the middle. From left to right its rightmost ink lies before it.
            if (direction == Qt::RightToLeft) {
                EXPECT_GT(first, label->width() / 2) << name << " at " << first;
            } else {
                EXPECT_LT(last, label->width() / 2) << name << " at " << last;
            }
        }
    }
}

TEST_F(StructurePagesTest, AFailedListShowsTheErrorWithARetryThatLoadsAgain) {
    // The first load gets the 500 and the retry gets the list with one record.
    backend.on("GET", kUnits)
        .replySequence({ScriptedResponse::json(500, Json{{"code", "BROKEN"}, {"message", "down"}}),
                        ScriptedResponse::json(200, envelope(Json::array({{{"unit_code", "A"}, {"name", "Alpha"}}})))});
    OrgDepartmentsPage page(service(), &window);
    window.show();
    // The constructor has already started the load, and the answer cannot be handled before events
    // are processed.
    EXPECT_TRUE(page.isLoading());
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
    ASSERT_TRUE(page.hasFailed());
    ASSERT_NE(page.findChild<QLabel*>(QStringLiteral("lblError")), nullptr);
    qobject_cast<QAbstractButton*>(page.findChild<QWidget*>(QStringLiteral("btnRetry")))->click();
    // Both states are needed: during the second load the failure is already cleared, but there are
    // no rows yet.
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading() && !page.hasFailed(); }));
    EXPECT_EQ(page.rowCount(), 1);
    EXPECT_EQ(page.departments().front().name, "Alpha");
}

// Forty records; the second answer renames one and drops another.
Json structureRecords(bool changed) {
    Json list = Json::array();
    for (int i = 0; i < 40; ++i) {
        // Leaves 39 records. The ids keep their numbers, so "r31" is still "r31" and its row can
        // be matched across the two answers.
        if (changed && i == 30) continue;
        const QString name = changed && i == 20 ? QStringLiteral("Renamed") : QStringLiteral("Record %1").arg(i);
        // Carries the fields of both record kinds, so one answer serves either page.
        list.push_back({{"id", QStringLiteral("r%1").arg(i).toStdString()},
                        {"unit_code", QStringLiteral("U%1").arg(i).toStdString()},
                        {"code", QStringLiteral("C%1").arg(i).toStdString()},
                        {"name", name.toStdString()},
                        {"staff_count", i}});
    }
    return list;
}

TEST_F(StructurePagesTest, AReloadUpdatesTheRowsInPlaceAndKeepsTheScroll) {
    using Make = std::function<std::unique_ptr<OrgListPage>()>;
    // Both pages go through the same steps by way of their common base, as they share its reload.
    const std::vector<std::pair<const char*, Make>> pages{
        {"departments", [this] { return std::make_unique<OrgDepartmentsPage>(service(), &window); }},
        {"units", [this] { return std::make_unique<OrgUnitsPage>(service(), &window); }}};
    for (const auto& [name, make] : pages) {
        SCOPED_TRACE(name);
        backend.on("GET", kUnits)
            .replySequence({ScriptedResponse::json(200, envelope(structureRecords(false))),
                            ScriptedResponse::json(200, envelope(structureRecords(true)))});
        std::unique_ptr<OrgListPage> page = make();
        // Much lower than forty rows need, so the list has to scroll.
        page->resize(800, 400);
        window.show();
        page->show();
        ASSERT_TRUE(waitUntil([&] { return !page->isLoading() && page->rowCount() == 40; }));
        auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("orgListScroll"));
        ASSERT_NE(scroll, nullptr);
        QScrollBar* bar = scroll->verticalScrollBar();
        // Laid out whole: forty rows reach well past the page's height.
        ASSERT_TRUE(waitUntil([&] { return bar->maximum() > page->height(); }));
        // Halfway down, a jump to the top would show, and the loss of one row does not force the
        // bar to move.
        bar->setValue(bar->maximum() / 2);
        const int scrolled = bar->value();
        QWidget* kept = page->findChild<QWidget*>(QStringLiteral("orgRow_r5"));
        ASSERT_NE(kept, nullptr);
        // Taken after the first load, so the difference below counts only what the reload built.
        const int built = page->rowsBuilt();

        page->reload();
        // isLoading() stays false when rows are already drawn, so the drop from 40 to 39 rows is
        // the sign that the second answer was applied.
        ASSERT_TRUE(waitUntil([&] { return page->rowCount() == 39; }));
        // The same pointer means that the scroll area was kept, not replaced by an equal one.
        EXPECT_EQ(page->findChild<QScrollArea*>(QStringLiteral("orgListScroll")), scroll);
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("orgRow_r5")), kept);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("orgRow_r30")), nullptr);
        // Of the 39 rows, 38 are unchanged and reused; only "r20" has new text.
        EXPECT_EQ(page->rowsBuilt() - built, 1) << "only the renamed record's row is built again";
        QWidget* renamed = page->findChild<QWidget*>(QStringLiteral("orgRow_r20"));
        ASSERT_NE(renamed, nullptr);
        QStringList texts;
        for (QLabel* label : renamed->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("Renamed"))) << texts.join(u'|').toStdString();
        // The units round sets its own pair of answers on the same route, so the departments' pair
        // is removed first.
        backend.clearRoutes();
    }
}

TEST_F(StructurePagesTest, TheTreeStartsCollapsedKeepsItsOldRootOnAFailedRefreshAndShowsOnlyTheNewestAnswer) {
    // Three levels, Root, A and A1, so the recursion is tested below the first children. No type
    // is given, and the items are expected to read as type UNIT.
    const Json deep{{"code", "ROOT"},
                    {"name", "Root"},
                    {"children", {{{"code", "A"}, {"name", "A"}, {"children", {{{"code", "A1"}, {"name", "A1"}}}}}}}};
    nuvra::testing::Route& route = backend.on("GET", kTree);
    route.replySequence({ScriptedResponse::json(200, envelope(deep)),
                         ScriptedResponse::json(500, Json{{"code", "BROKEN"}, {"message", "down"}})});
    OrgTreePage page(service(), &window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
    QTreeWidget* tree = page.treeWidget();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_FALSE(root->isExpanded());
    EXPECT_EQ(root->text(0), QStringLiteral("Root\nROOT • ") + unitTypeName(QStringLiteral("UNIT")));
    ASSERT_EQ(root->child(0)->childCount(), 1);
    EXPECT_EQ(root->child(0)->child(0)->text(0), QStringLiteral("A1\nA1 • ") + unitTypeName(QStringLiteral("UNIT")));

    page.refresh();
    // A refresh does not set isLoading() again, so the test waits for the second request and then
    // briefly for its failure to be handled.
    ASSERT_TRUE(backend.waitForRequests(2));
    QTest::qWait(50);
    ASSERT_TRUE(page.root());
    EXPECT_EQ(page.root()->code, "ROOT");
    // The page was redrawn from the old root, so this is a new tree widget and the pointer taken
    // above is no longer used.
    EXPECT_NE(page.treeWidget(), nullptr);

    // A slow first answer that ends after a quicker second one is dropped.
    route.replySequence({ScriptedResponse::json(200, envelope({{"code", "OLD"}})).withDelay(300),
                         ScriptedResponse::json(200, envelope({{"code", "NEW"}}))});
    // The constructor and the failed refresh took generations 1 and 2, so these are 3 and 4. OLD
    // belongs to 3 and no longer matches when it arrives.
    page.refresh();
    page.refresh();
    ASSERT_TRUE(waitUntil([&] { return page.root()->code == QLatin1String("NEW"); }));
    // Longer than the 300 ms delay, so OLD has come in by now and would show if it were not
    // dropped.
    QTest::qWait(400);
    EXPECT_EQ(page.root()->code, "NEW");
    // Checks the drawn tree as well as the stored root: NEW has no children, unlike the first
    // tree.
    EXPECT_EQ(page.treeWidget()->topLevelItem(0)->childCount(), 0);
}

TEST_F(StructurePagesTest, WithoutAnyTreeTheCardShowsTheErrorAndTheRegistrarBuildsEveryPage) {
    // The status is 200, but a number as code does not make a readable tree, so this load ends as
    // a failure with no earlier root to fall back on.
    backend.on("GET", kTree).reply(200, envelope({{"code", 5}}));
    OrgTreePage page(service(), &window);
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
    EXPECT_FALSE(page.root());
    EXPECT_NE(page.findChild<QLabel*>(QStringLiteral("lblError")), nullptr);
    EXPECT_NE(page.findChild<QWidget*>(QStringLiteral("btnRetry")), nullptr);

    // Both registries are shared by the process, so they are emptied before the registration to
    // make the exact list below hold.
    PageRegistry::resetForTesting();
    NuvraNavigationHierarchyRegistry::resetForTesting();
    EnterpriseOrganizationRegistrar::registerPages();
    // The comparison covers the order of registration as well as the ids.
    EXPECT_EQ(
        PageRegistry::instance().pageIds(),
        (QStringList{"enterprise.organization.create", "enterprise.organization.tree", "enterprise.organization.departments",
                     "enterprise.organization.units", "enterprise.organization.positions"}));
    for (const QString& id : PageRegistry::instance().pageIds()) {
        // The pointer deletes each page at the end of its round, before the window that is its
        // parent.
        std::unique_ptr<QWidget> built(PageRegistry::instance().build(id, &window));
        ASSERT_NE(built, nullptr) << id.toStdString();
        EXPECT_EQ(NuvraNavigationHierarchyRegistry::instance().parentOf(id), QStringLiteral("enterprise.dashboard"));
    }
    // A second build of the same id, this time without a parent, must again give a complete page.
    std::unique_ptr<QWidget> twice(PageRegistry::instance().build(QStringLiteral("enterprise.organization.positions"), nullptr));
    EXPECT_NE(twice->findChild<QLabel*>(QStringLiteral("msgPositionsInstruction")), nullptr);
    // Later tests must not find the pages registered here.
    PageRegistry::resetForTesting();
    NuvraNavigationHierarchyRegistry::resetForTesting();
}

}  // namespace
}  // namespace nuvra::organization
