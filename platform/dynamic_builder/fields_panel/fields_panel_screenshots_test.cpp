// The fields tab and the field editor in Arabic and English, inside the
// builder page with the registered panel.
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/fields_panel/dynamic_field_editor_dialog.h"
#include "platform/dynamic_builder/fields_panel/dynamic_fields_list_builder.h"
#include "platform/dynamic_builder/fields_panel/fields_panel_registration.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"

#include <QTabWidget>

#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

namespace nuvra::dynamic_builder {
namespace {

class FieldsScreenshots : public testsupport::CapabilityPanelFixture {
protected:
    // The registry is shared through instance(), so the destructor takes the panel out again and
    // later tests in the same process do not find it.
    FieldsScreenshots() { registerFieldsPanel(); }
    ~FieldsScreenshots() override {
        DynamicBuilderPanelRegistry::instance().unregisterPanel(QString::fromLatin1(DynamicBuilderPanelRegistry::kFieldsSlot));
    }
};

TEST_F(FieldsScreenshots, FieldsTabAndEditor) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useScreenshotLanguage(language);

        DynamicDefinitionDTO d = demo();
        // The lines below index fields[0]; a failed ASSERT leaves the test before they run.
        ASSERT_GE(d.fields.size(), 1);
        // Required flag and group are set so that the row has its required chip and group text in
        // the picture.
        d.fields[0].isRequired = true;
        d.fields[0].groupName = QStringLiteral("CBC");
        auto p = paramsWithPlugins(d);
        auto page = open(p);
        auto* fields = qobject_cast<DynamicFieldsListBuilder*>(page->panel(QStringLiteral("fields")));
        ASSERT_NE(fields, nullptr);
        page->jumpToTab(QStringLiteral("fields"));
        shoot(&window, QStringLiteral("fields_tab_") + language);

        fields->editField(0);
        QCoreApplication::processEvents();
        DynamicFieldEditorDialog* editor = fields->editor();
        ASSERT_NE(editor, nullptr);
        // Tab indexes run from 0 but file names from 1: index 0 in Arabic gives
        // field_editor_tab1_ar.
        for (int tab = 0; tab < 3; ++tab) {
            editor->tabs()->setCurrentIndex(tab);
            shoot(editor, QStringLiteral("field_editor_tab%1_%2").arg(tab + 1).arg(language));
        }
        // Editor and page are closed within the pass, so the next language starts with a newly
        // opened page.
        editor->reject();
        delete page;
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
