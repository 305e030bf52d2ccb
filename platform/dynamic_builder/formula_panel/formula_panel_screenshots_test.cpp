// The formulas tab, the formula editor and the simulation in Arabic and
// English, inside the builder page with the registered panel.
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/formula_panel/dynamic_formula_builder_panel.h"
#include "platform/dynamic_builder/formula_panel/formula_panel_registration.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"

#include <QScrollArea>

#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

namespace nuvra::dynamic_builder {
namespace {

// The registry is one shared instance, so the fixture puts the panel in before a page is built and
// takes it out afterwards; otherwise the entry would outlive this test. The key in the destructor
// is written out and has to match the one the registration takes from the formula capability.
class FormulaScreenshots : public testsupport::CapabilityPanelFixture {
protected:
    FormulaScreenshots() { registerFormulaPanel(); }
    ~FormulaScreenshots() override { DynamicBuilderPanelRegistry::instance().unregisterPanel(QStringLiteral("formulas")); }
};

TEST_F(FormulaScreenshots, FormulasTabEditorAndSimulation) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useScreenshotLanguage(language);

        auto p = paramsWithPlugins(demo());
        auto page = open(p);
        // A tab shows the working copy once it is selected.
        page->jumpToTab(QStringLiteral("formulas"));
        auto* formulas = qobject_cast<DynamicFormulaBuilderPanel*>(page->panel(QStringLiteral("formulas")));
        ASSERT_NE(formulas, nullptr);
        ASSERT_FALSE(formulas->formulas().isEmpty());
        shoot(&window, QStringLiteral("formulas_tab_") + language);

        // Opens the first formula, which the check above has shown to exist. Events are processed
        // before editor() is read, so that the dialog is there to be drawn.
        formulas->openEditFormulaDialog(0);
        QCoreApplication::processEvents();
        ASSERT_NE(formulas->editor(), nullptr);
        // The token goes to the end of the expression, so the editor is drawn with a changed
        // formula.
        formulas->editor()->insertTokenIntoExpression(QStringLiteral("MISSING"));
        shoot(formulas->editor(), QStringLiteral("formula_editor_") + language);
        auto* scroll = formulas->editor()->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        // Scrolls the check line into view, since the first picture may end above it.
        scroll->ensureWidgetVisible(formulas->editor()->checkLine());
        shoot(formulas->editor(), QStringLiteral("formula_editor_expression_") + language);
        formulas->editor()->reject();

        formulas->openSimulation(0);
        QCoreApplication::processEvents();
        ASSERT_NE(formulas->simulation(), nullptr);
        shoot(formulas->simulation(), QStringLiteral("formula_simulation_") + language);
        formulas->simulation()->reject();
        // Each pass builds its own page, so this one goes before the next language is set.
        delete page;
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
