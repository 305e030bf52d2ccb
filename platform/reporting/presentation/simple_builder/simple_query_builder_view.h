#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_state.h"
#include "platform/reporting/presentation/query_builder/query_entity_rules.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::reporting {

class SemanticQueryWorkspaceController;
class SimpleQueryEntitySelector;
class SimpleQueryFilterEditor;
class SimpleQueryGroupSortEditor;
class SimpleQuerySectionCard;
class SimpleQuerySelectedMembers;

// The form-based query builder: entities, fields, conditions, grouping and
// sort, each edit one call of the workspace controller, every notification
// shown in the sections in place.
class SimpleQueryBuilderView : public QWidget {
    Q_OBJECT
public:
    explicit SimpleQueryBuilderView(SemanticQueryWorkspaceController* controller, QWidget* parent = nullptr);

    // The rows as arranged now (tests read the breakpoint through it).
    const QList<QList<QueryEntityRules::BuilderSection>>& arrangement() const { return arrangement_; }
    SimpleQuerySectionCard* section(QueryEntityRules::BuilderSection which) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void arrange(double width);
    void openFieldPicker();

    QPointer<SemanticQueryWorkspaceController> controller_;
    SemanticQueryWorkspaceStatePtr state_;
    QStackedWidget* stack_;
    QScrollArea* scroll_;
    QVBoxLayout* rows_;
    SimpleQueryEntitySelector* entities_;
    SimpleQuerySelectedMembers* members_;
    SimpleQueryFilterEditor* filters_;
    SimpleQueryGroupSortEditor* groupSort_;
    design::NuvraButton* addFields_;
    QList<SimpleQuerySectionCard*> cards_;  // in BuilderSection order
    QList<QList<QueryEntityRules::BuilderSection>> arrangement_;
    bool multiEntity_ = false;
};

}  // namespace nuvra::reporting
