#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QList>

#include <array>

class QLabel;

namespace nuvra::dynamic_builder {

// The builder's "general" tab: code, category, the four names, scope,
// description and the requirements text of the metadata, with a summary card
// of version, schema, status and type. Every edit reports a copy of the
// definition with exactly that member replaced.
class DynamicGeneralInfoPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    enum Input { code, category, nameAr, nameEn, nameKu, nameTr, description, requirements };
    static constexpr int kInputCount = 8;

    explicit DynamicGeneralInfoPanel(ChangeAction onChanged, QWidget* parent = nullptr);

    // The same id keeps carets where the text did not change; another id
    // replaces every text.
    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    design::NuvraTextField* field(Input input) const { return fields_[input]; }
    const QList<design::NuvraChip*>& scopeChips() const { return chips_; }
    // Version, schema, status and type as shown on the summary card.
    QList<QLabel*> summaryValues() const { return summary_; }

    // The text form of metadata "requirements"; empty when absent or null.
    static QString requirementsText(const Json& metadata);

private:
    QString valueOf(Input input, const DynamicDefinitionDTO& definition) const;
    void edited(Input input, const QString& text);
    void chooseScope(const QString& scope);

    ChangeAction onChanged_;
    std::optional<DynamicDefinitionDTO> definition_;
    bool readOnly_ = false;
    std::array<design::NuvraTextField*, kInputCount> fields_{};
    QList<design::NuvraChip*> chips_;
    QList<QLabel*> summary_;
};

}  // namespace nuvra::dynamic_builder
