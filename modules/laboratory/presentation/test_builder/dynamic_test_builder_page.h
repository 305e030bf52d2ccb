#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra::lab {

// What the laboratory's test builder page is given; fixed for its lifetime.
// The callbacks fail by throwing; an absent one hides its action.
struct DynamicTestBuilderInputs {
    // None: the seeder's filled example.
    std::optional<dynamic_builder::DynamicDefinitionDTO> definition;
    dynamic_builder::DefinitionCallback onSaveDraft;
    std::function<QString()> savedDraftId;  // the catalog version the last save stored
    dynamic_builder::DefinitionCallback onPublish;
    dynamic_builder::RenameCallback onRename;
    dynamic_builder::DefinitionCallback onDeprecate;
    dynamic_builder::DefinitionCallback onReactivate;
    std::function<void()> onBack;
    bool canEdit = false;
    bool canPublish = false;
    Clock* clock = nullptr;  // the system clock when null
};

// The definition builder over a laboratory test, with the laboratory's fixed
// capability tabs. The builder does the editing; the page only hands it the
// definition, the callbacks and the flags.
class DynamicTestBuilderPage final : public QWidget {
    Q_OBJECT
public:
    explicit DynamicTestBuilderPage(DynamicTestBuilderInputs inputs, QWidget* parent = nullptr);

    dynamic_builder::DynamicDefinitionBuilderPage* builder() const { return builder_; }

    // The builder's definition as a catalog version: the whole content kept in
    // `configuration`, with flat parameters, rules and formula summaries for
    // readers that do not know the builder.
    static LabTestVersionDTO toLabTestVersionDTO(const dynamic_builder::DynamicDefinitionDTO& definition,
                                                 const QDateTime& now = QDateTime::currentDateTime());
    // A catalog version as a builder definition, from any of the configuration
    // layouts the catalog has held, each reference range once.
    static dynamic_builder::DynamicDefinitionDTO fromLabTestVersionDTO(const LabTestVersionDTO& version,
                                                                       const QDateTime& now = QDateTime::currentDateTime());

private:
    dynamic_builder::DynamicDefinitionBuilderPage* builder_;
};

}  // namespace nuvra::lab
