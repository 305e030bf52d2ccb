/*
 * Offers a condition's operators in a dropdown and reports a choice that differs from the stored
 * operator. setInputs rebuilds the options each time and keeps the stored code apart from the one
 * displayed, as the two can differ.
 */
#include "platform/reporting/presentation/filter_editor/simple_query_operator_picker.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"

#include <QVBoxLayout>

namespace nuvra::reporting {

SimpleQueryOperatorPicker::SimpleQueryOperatorPicker(QWidget* parent) : QWidget(parent) {
    auto* layout = design::flushColumn(this);
    dropdown_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& code) { return code; }, this);
    dropdown_->setObjectName(QStringLiteral("filter-operator-dropdown"));
    layout->addWidget(dropdown_);
}

QString SimpleQueryOperatorPicker::operatorLabel(const QString& operatorCode) {
    const auto key = FilterEditorRules::operatorLabelKey(operatorCode);
    return key ? FilterEditorRules::builderText(*key) : operatorCode;
}

void SimpleQueryOperatorPicker::setInputs(const QString& operatorCode, const QStringList& allowedOperators,
                                          std::function<void(const QString&)> onChanged) {
    stored_ = operatorCode;
    onChanged_ = std::move(onChanged);
    // An empty list falls back to equality, which also guarantees that listed.first() below has an
    // element.
    const QStringList listed = allowedOperators.isEmpty() ? QStringList{QStringLiteral("EQ")} : allowedOperators;
    design::NuvraDropdown<QString>::Params params;
    for (const QString& code : listed) params.options.push_back({code, operatorLabel(code)});
    // A stored operator missing from the list is shown as the first entry, but nothing is
    // reported: the condition keeps its code until the user chooses.
    params.value = listed.contains(operatorCode) ? operatorCode : listed.first();
    params.onChanged = [this](const QString& code) {
        // Compared with the stored code, not the displayed one. With X stored and EQ shown in its
        // place, a choice of EQ counts as a change.
        if (code != stored_ && onChanged_) onChanged_(code);
    };
    dropdown_->setParams(std::move(params));
}

}  // namespace nuvra::reporting
