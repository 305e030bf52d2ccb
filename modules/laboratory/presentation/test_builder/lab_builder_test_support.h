#pragma once

// For the tests that drive the definition builder inside the laboratory.

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_header.h"
#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"

#include <QLineEdit>
#include <QTest>

namespace nuvra::lab::test {

// Types `name` over the definition's English name, as a user would, and
// presses "save draft".
inline void renameInEnglishAndSaveDraft(dynamic_builder::DynamicDefinitionBuilderPage& builder, const QString& name) {
    using dynamic_builder::DynamicGeneralInfoPanel;
    auto* general = static_cast<DynamicGeneralInfoPanel*>(builder.panel(QStringLiteral("general")));
    QLineEdit* nameEn = general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit();
    nameEn->setFocus();
    nameEn->selectAll();
    QTest::keyClicks(nameEn, name);
    builder.header()->button(dynamic_builder::BuilderAction::saveDraft)->click();
}

}  // namespace nuvra::lab::test
