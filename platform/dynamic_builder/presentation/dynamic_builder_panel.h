#pragma once

#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QWidget>

#include <functional>

namespace nuvra::dynamic_builder {

// A view of the builder page, built once: every change of the working copy
// reaches it through setDefinition, which updates it in place.
class DynamicBuilderPanel : public QWidget {
    Q_OBJECT
public:
    using ChangeAction = std::function<void(const DynamicDefinitionDTO&)>;

    using QWidget::QWidget;

    // `readOnly`: the panel offers no editing and never reports a change.
    virtual void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) = 0;
};

}  // namespace nuvra::dynamic_builder
