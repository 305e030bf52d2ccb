/*
 * Lets the user edit one filter condition through a member dropdown, an operator picker and a
 * value input, with a remove button and a line for a refusal. setInputs stores the condition and
 * feeds the three controls; their handlers combine the one changed part with the stored condition_
 * and report a whole condition. arrange places the same widgets in one line or stacked, and
 * resizeEvent calls it when the width asks for the other form.
 */
#include "platform/reporting/presentation/filter_editor/simple_query_filter_row.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/models/label_map.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/filter_editor/simple_query_operator_picker.h"
#include "platform/reporting/presentation/filter_editor/simple_query_value_input.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace nuvra::reporting {

SimpleQueryFilterRow::SimpleQueryFilterRow(QWidget* parent)
    : QFrame(parent),
      memberDropdown_(new design::NuvraDropdown<QString>(
          {}, [](const QString& code) { return code; }, this)),
      operatorPicker_(new SimpleQueryOperatorPicker(this)),
      valueInput_(new SimpleQueryValueInput(this)),
      removeButton_(new design::NuvraIconButton({}, this)) {
    memberDropdown_->setObjectName(QStringLiteral("filter-member-dropdown"));
    memberDropdown_->setFixedHeight(40);
    removeButton_->setObjectName(QStringLiteral("btn-delete-filter-condition"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    refusal_ = design::makePlainLabel(QString(), this);
    refusal_->setObjectName(QStringLiteral("filter-row-refusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(theme.error.name()));
    refusal_->hide();
    setProperty("filterRow", true);
    // The selector matches the filterRow property set above, so the border stays off nested
    // frames, including QLabel, which is a QFrame too.
    setStyleSheet(QStringLiteral("QFrame[filterRow=\"true\"] { border: 1px solid %1; border-radius: %2px; }")
                      .arg(theme.border.name())
                      .arg(theme.radius.md));
    // Needs the widgets created above, since it puts each of them, refusal_ included, into the
    // layout.
    arrange(true);
}

void SimpleQueryFilterRow::setInputs(const SemanticFilterCondition& condition,
                                     const QList<StatisticalSemanticMember>& filterableMembers,
                                     const SemanticMemberIndex& membersByCode,
                                     std::function<void(const SemanticFilterCondition&)> onChanged,
                                     std::function<void()> onRemove) {
    condition_ = condition;
    onChanged_ = std::move(onChanged);
    onRemove_ = std::move(onRemove);
    filterable_ = filterableMembers;
    const StatisticalSemanticMember* member = membersByCode.value(condition.memberCode, nullptr);
    // A condition whose member is unknown borrows the first filterable member for its operators
    // and value input. With no such member either, the row hides and its controls keep their
    // earlier inputs.
    if (!member && !filterable_.isEmpty()) member = &filterable_.first();
    setVisible(member != nullptr);
    if (!member) return;

    const QString language = PlatformLocalizationEngine::currentLanguage();
    design::NuvraDropdown<QString>::Params members;
    bool listed = false;
    for (const StatisticalSemanticMember& item : filterable_) {
        members.options.push_back({item.code, displayLabel(item.labels, language, item.code)});
        listed = listed || item.code == condition.memberCode;
    }
    // A member that is in the index but not in the filterable list still supplies its operators
    // and value input, while the dropdown is given no selected value.
    if (listed) members.value = condition.memberCode;
    members.onChanged = [this](const QString& code) {
        if (code == condition_.memberCode || !onChanged_) return;
        // Another member brings a whole fresh condition, because the old operator and value may
        // not suit it. Choosing the current member again is dropped above, so it does not reset
        // them.
        for (const StatisticalSemanticMember& item : filterable_)
            if (item.code == code) onChanged_(FilterEditorRules::freshCondition(item));
    };
    memberDropdown_->setParams(std::move(members));

    operatorPicker_->setInputs(condition.operatorCode, FilterEditorRules::allowedOperators(*member), [this](const QString& code) {
        // The other parts come from condition_ when the handler runs. Changing the operator
        // therefore sends the stored value along unchanged.
        if (onChanged_) onChanged_(SemanticFilterCondition{condition_.memberCode, code, condition_.value});
    });
    valueInput_->setInputs(*member, condition.operatorCode, condition.value, [this](const Json& value) {
        if (onChanged_) onChanged_(SemanticFilterCondition{condition_.memberCode, condition_.operatorCode, value});
    });
    // Keeps the current form but lets the new operator change the value input's share of the line.
    arrange(oneLine_);
}

void SimpleQueryFilterRow::setRefusal(const QString& reason) {
    refusal_->setText(reason);
    refusal_->setVisible(!reason.isEmpty());
}

// Reporting the controls' real minimum width would let a parent layout hold the row too wide to
// ever reach the stacked form. The height still follows the current arrangement.
QSize SimpleQueryFilterRow::minimumSizeHint() const { return QSize(0, QFrame::minimumSizeHint().height()); }

void SimpleQueryFilterRow::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Rebuilds the layout just when the form changes; resizing from 800 to 700 pixels leaves it
    // alone.
    const bool wide = FilterEditorRules::filterRowLayout(event->size().width(), condition_.operatorCode).oneLine;
    if (wide != oneLine_) arrange(wide);
}

void SimpleQueryFilterRow::arrange(bool oneLine) {
    // The width passed here stands for a form, not for the row's real size: 500 asks for the
    // shares of the one-line form, 0 for the stacked one.
    const FilterEditorRules::FilterRowLayout layout =
        FilterEditorRules::filterRowLayout(oneLine ? 500 : 0, condition_.operatorCode);
    const design::ControlTheme theme = design::controlThemeFor(this);
    removeButton_->setIconParams({.icon = oneLine ? QStringLiteral("delete_outline") : QStringLiteral("close"),
                                  .tooltip = FilterEditorRules::builderText(u"report_query_filter_row_remove"),
                                  .onPressed =
                                      [this] {
                                          // onRemove_ is looked up at the press, so the button
                                          // works with the latest callback even though the
                                          // constructor sets it up before there is one.
                                          if (onRemove_) onRemove_();
                                      },
                                  .color = theme.error});
    // oneLine_ starts as true, so without arranged_ the constructor's call would return here and
    // the row would have no layout.
    if (arranged_ && oneLine == oneLine_) {
        if (line_ && oneLine_) line_->setStretchFactor(valueInput_, layout.valueFlex);
        return;
    }
    oneLine_ = oneLine;
    arranged_ = true;
    // line_ is nested in the old layout and is deleted with it, so the pointer is cleared first.
    // The widgets belong to the row and survive. The old layout has to go because a QWidget takes
    // one layout at a time; this-> is needed since the local variable layout hides the method.
    line_ = nullptr;
    delete this->layout();
    const int gap = int(theme.spacing.xs);
    const int margin = int(theme.spacing.sm);
    // The server's refusal of the condition stands below it in both arrangements.
    auto* column = new QVBoxLayout(this);
    // Stops the layout from imposing its own minimum size on the row, in keeping with
    // minimumSizeHint().
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(gap);
    if (oneLine) {
        line_ = new QHBoxLayout;
        line_->setSpacing(gap);
        line_->addWidget(memberDropdown_, layout.memberFlex);
        line_->addWidget(operatorPicker_, layout.operatorFlex);
        line_->addWidget(valueInput_, layout.valueFlex);
        line_->addWidget(removeButton_);
        column->addLayout(line_);
    } else {
        column->addWidget(memberDropdown_);
        auto* line = new QHBoxLayout;
        line->addWidget(operatorPicker_, 1);
        line->addWidget(removeButton_);
        column->addLayout(line);
        column->addWidget(valueInput_);
    }
    column->addWidget(refusal_);
    updateGeometry();
}

}  // namespace nuvra::reporting
