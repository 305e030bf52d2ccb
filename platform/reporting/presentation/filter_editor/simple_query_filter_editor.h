#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/contracts/query_binding/semantic_filter_node.h"
#include "platform/reporting/models/saved_query_records.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace nuvra::reporting {

// The conditions section of the simple builder: the root's conditions as one
// flat list joined by "AND" or "OR". Every edit hands a whole new tree (or
// none) to the change callback. Rows are kept by index and member code, so a
// row being typed in survives the update that its own edit brings back.
class SimpleQueryFilterEditor : public QWidget {
    Q_OBJECT
public:
    explicit SimpleQueryFilterEditor(QWidget* parent = nullptr);
    ~SimpleQueryFilterEditor() override;

    // `validation`, the server's last verdict on the query, shows its refusal at the condition it names.
    void setInputs(const std::optional<SemanticFilterNode>& filterTree, const StatisticalSemanticCatalog& catalog,
                   const QStringList& selectedEntities, std::function<void(const std::optional<SemanticFilterNode>&)> onChanged,
                   const std::optional<StatisticalQueryValidation>& validation = std::nullopt);

private:
    void emitUpdated(const QList<SemanticFilterCondition>& conditions, const QString& junction);

    std::optional<SemanticFilterNode> tree_;
    StatisticalSemanticCatalog catalog_;
    QStringList selected_;
    std::function<void(const std::optional<SemanticFilterNode>&)> onChanged_;
    design::NuvraSegmentedControl* junction_;
    QLabel* empty_;
    QVBoxLayout* rowsLayout_;
    std::unique_ptr<design::KeyedRows> rows_;
    design::NuvraButton* add_;
};

}  // namespace nuvra::reporting
