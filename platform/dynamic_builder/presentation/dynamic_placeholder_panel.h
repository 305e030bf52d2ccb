#pragma once

#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

namespace nuvra::dynamic_builder {

class DynamicPanelHeader;

// Stands in a slot that no widget library filled: the slot's title and a
// note that its editor is not available in this build.
class DynamicPlaceholderPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicPlaceholderPanel(const QString& title, QWidget* parent = nullptr);
    void setDefinition(const DynamicDefinitionDTO&, bool) override {}
    DynamicPanelHeader* header() const { return header_; }

private:
    DynamicPanelHeader* header_;
};

}  // namespace nuvra::dynamic_builder
