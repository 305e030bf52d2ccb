#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/contracts/query_binding/semantic_query_parts.h"
#include "platform/reporting/presentation/query_builder/query_member_rules.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
#include <QMenu>

namespace nuvra::reporting {

// The query's members as chips: a delete mark for members the catalog
// knows, and an aggregation menu on every chip but a measure's.
class SimpleQuerySelectedMembers : public QWidget {
    Q_OBJECT
public:
    using Remove = std::function<void(const StatisticalSemanticMember&)>;
    using Aggregate = std::function<void(const QString& memberCode, const std::optional<QString>& aggregationCode)>;

    explicit SimpleQuerySelectedMembers(QWidget* parent = nullptr);

    // `index` must outlive the next call (it points into the caller's catalog).
    void setInputs(const QList<SemanticQueryMember>& members, const QueryMemberRules::MemberIndex& index, Remove onRemove,
                   Aggregate onAggregate);

    // The menu a chip opened last; null when none is open.
    QMenu* openMenu() const { return menu_; }

private:
    void openAggregationMenu(design::NuvraChip* chip);

    QList<SemanticQueryMember> members_;
    QueryMemberRules::MemberIndex index_;
    Remove onRemove_;
    Aggregate onAggregate_;
    QLabel* empty_;
    QWidget* chipsArea_;
    design::FlowLayout* flow_;
    QHash<QString, QPointer<design::NuvraChip>> chips_;
    QPointer<QMenu> menu_;
};

}  // namespace nuvra::reporting
