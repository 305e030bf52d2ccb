#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/contracts/query_binding/semantic_filter_node.h"
#include "platform/reporting/models/statistical_semantic_records.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QFrame>
#include <QList>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;

namespace nuvra::reporting {

class SimpleQueryOperatorPicker;
class SimpleQueryValueInput;

// One condition: member, operator and value in one line from 500 pixels of
// width, stacked below that.
class SimpleQueryFilterRow : public QFrame {
    Q_OBJECT
public:
    explicit SimpleQueryFilterRow(QWidget* parent = nullptr);

    void setInputs(const SemanticFilterCondition& condition, const QList<StatisticalSemanticMember>& filterableMembers,
                   const SemanticMemberIndex& membersByCode, std::function<void(const SemanticFilterCondition&)> onChanged,
                   std::function<void()> onRemove);

    // The server's reason for refusing this condition; empty hides it.
    void setRefusal(const QString& reason);

    bool isOneLine() const { return oneLine_; }
    // Any width: below 500 pixels the row stacks instead of holding its line.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool oneLine);

    SemanticFilterCondition condition_;
    std::function<void(const SemanticFilterCondition&)> onChanged_;
    std::function<void()> onRemove_;
    QList<StatisticalSemanticMember> filterable_;
    design::NuvraDropdown<QString>* memberDropdown_;
    SimpleQueryOperatorPicker* operatorPicker_;
    SimpleQueryValueInput* valueInput_;
    design::NuvraIconButton* removeButton_;
    QLabel* refusal_;
    QHBoxLayout* line_ = nullptr;  // the one-line arrangement's line
    bool oneLine_ = true;
    bool arranged_ = false;
};

}  // namespace nuvra::reporting
