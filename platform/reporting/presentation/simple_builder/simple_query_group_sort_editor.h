/*
 * Declares a widget with three areas, for grouping chips, a sort row and a row limit, filled from
 * one workspace state passed to render(). The controller is held by QPointer, so it reads as null
 * once destroyed elsewhere, and it needs a check before each use.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_state.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;

namespace nuvra::reporting {

class SemanticQueryWorkspaceController;

// Grouping chips, the one sort key with its direction, and the row limit.
class SimpleQueryGroupSortEditor : public QWidget {
    Q_OBJECT
public:
    explicit SimpleQueryGroupSortEditor(SemanticQueryWorkspaceController* controller, QWidget* parent = nullptr);

    void render(const SemanticQueryWorkspaceStatePtr& state);

private:
    void renderGrouping(const QList<const StatisticalSemanticMember*>& candidates, const QString& language);
    void renderSort(const QList<const StatisticalSemanticMember*>& candidates, const QString& language);

    QPointer<SemanticQueryWorkspaceController> controller_;
    SemanticQueryWorkspaceStatePtr state_;
    QWidget* groupArea_;
    design::FlowLayout* groupFlow_;
    // Keyed by string so that a chip can be found again. An entry can outlast its chip and then
    // reads as null.
    QHash<QString, QPointer<design::NuvraChip>> groupChips_;
    QLabel* groupHelp_;
    QWidget* sortRow_;
    design::NuvraDropdown<QString>* sortMember_;
    design::NuvraIconButton* sortDirection_;
    QLabel* sortHelp_;
    QLabel* limitValue_;
    QSlider* limit_;
};

}  // namespace nuvra::reporting
