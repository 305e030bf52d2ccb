#pragma once

#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_controller.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_table.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_view_actions.h"
#include "platform/design_system/design_forward.h"

#include <QSet>
#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

namespace nuvra::lab {

class LabSamplesGroupedByRequestView;

struct LabSamplesWorkbenchState {
    QList<LabSampleDTO> samples;
    bool loading = false;
    std::optional<LabSamplesHubError> error;
    NuvraWorkbenchViewMode viewMode = NuvraWorkbenchViewMode::table;  // already resolved
    bool groupByRequest = false;
    QStringList selectedIds;
    bool actionRunning = false;
    bool bodyScrolls = true;
    QSet<QString> capabilities;
    bool activeFilters = false;
    bool mayRegisterFromEmpty = false;
    int page = 1;
    int totalPages = 1;
    int totalCount = 0;
    int pageSize = 25;
    std::optional<design::NuvraTableSort> sort;
};

// The register tab's body: loading, error, empty, grouped, table or cards,
// with the pager under it. It keeps no state of its own.
class LabSamplesWorkbench final : public QWidget {
    Q_OBJECT

public:
    enum class Face { loading, error, empty, grouped, table, cards };

    explicit LabSamplesWorkbench(QWidget* parent = nullptr);

    void render(LabSamplesWorkbenchState state, LabSamplesViewActions actions);
    // Shows these changed samples of the rendered page and the selection in
    // place; false when the shown face needs a render for it.
    bool showChanges(const QList<LabSampleDTO>& samples, const QStringList& selectedIds);
    // Shows whether an action runs without rendering again (only the grouped
    // register shows it).
    void showActionRunning(bool running);
    Face face() const { return face_; }
    LabSamplesTable* table() const { return table_; }
    design::NuvraResponsiveCardGrid* cardGrid() const { return grid_; }
    LabSamplesGroupedByRequestView* groupedView() const { return grouped_; }
    design::NuvraEmptyState* emptyState() const { return empty_; }
    design::NuvraEmptyState* errorState() const { return errorState_; }
    design::NuvraPagination* pager() const { return pager_; }

private:
    void showBody(QWidget* page);

    Face face_ = Face::loading;
    QVBoxLayout* column_;
    QStackedWidget* body_;
    QWidget* spinner_;
    design::NuvraEmptyState* errorState_;
    design::NuvraEmptyState* empty_;
    LabSamplesGroupedByRequestView* grouped_;
    LabSamplesTable* table_;
    LabSamplesTableLinks* links_;
    design::NuvraResponsiveCardGrid* grid_;
    design::NuvraPagination* pager_;
};

}  // namespace nuvra::lab
