#pragma once

#include "platform/dynamic_builder/contracts/definition_validation_issue.h"
#include "platform/dynamic_builder/contracts/material_symbol.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace nuvra::dynamic_builder {

// A capability adds one tab to the definition builder and keeps its data in
// the definition's capabilities_data under capabilityKey(). Stateless.
class DefinitionCapabilityPlugin {
public:
    using ChangeAction = std::function<void(const DynamicDefinitionDTO&)>;

    virtual ~DefinitionCapabilityPlugin() = default;

    // Key in capabilities_data and tab key; must differ from "general",
    // "fields", "attachments", "validation", "history" and other plugins' keys.
    virtual QString capabilityKey() const = 0;
    virtual QString tabTitleKey() const = 0;
    virtual MaterialSymbol icon() const = 0;

    // The tab's panel; the caller takes ownership. Each edit calls `onChanged`
    // with a whole new definition; when `readOnly` the panel never calls it.
    virtual QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const = 0;

    // Findings about the plugin's own data; none by default.
    virtual QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const;
};

}  // namespace nuvra::dynamic_builder
