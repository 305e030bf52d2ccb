#pragma once

#include "platform/design_system/components/tables/data_table_config.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QStackedWidget;
class QTableView;

namespace nuvra::design {

class DataTableDelegate;
class DataTableModel;
class NuvraEmptyState;
class NuvraPagination;
class NuvraTableHeader;
class NuvraTableLayoutController;
class NuvraTableLayoutScope;
class NuvraTableLayoutToolbar;
class TableFrameHost;

// The system's table of records, with its row type erased (see
// NuvraDataTable<T>): one QTableView over a model and a delegate, the
// header chrome, the columns toolbar, an empty state and the pagination bar.
class NuvraDataTableBase : public QWidget {
    Q_OBJECT
public:
    explicit NuvraDataTableBase(QWidget* parent = nullptr);
    ~NuvraDataTableBase() override;

    void setConfig(DataTableConfig config);
    const DataTableConfig& config() const { return *config_; }

    NuvraTableLayoutController* controller() const;
    NuvraTableLayoutToolbar* toolbar() const { return toolbar_; }
    QTableView* view() const { return view_; }
    NuvraTableHeader* header() const { return header_; }
    DataTableDelegate* delegate() const { return delegate_; }
    NuvraEmptyState* emptyState() const { return empty_; }
    NuvraPagination* pagination() const { return pagination_; }
    // The given row shown at a view row, after the client sort.
    int sourceRowAt(int viewRow) const;
    // The widths of the visible columns (and the actions column) now.
    std::vector<double> columnWidths() const;
    double tableWidth() const { return tableWidth_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void applyWidths();
    void restyle();
    void fitRowHeight();
    void bindScope();
    double startResize(const QString& id);
    void measureFloors();

    std::shared_ptr<const DataTableConfig> config_;
    std::vector<int> order_;
    QStringList shownIds_;
    // The shown rows' keys in display order, when rows have keys.
    QStringList shownKeys_;
    bool sameRows_ = false;
    double tableWidth_ = 0;
    // Per header section: the width its cells need whole (0: may be cut).
    std::vector<double> floors_;
    NuvraTableLayoutScope* scope_ = nullptr;
    NuvraTableLayoutToolbar* toolbar_;
    QStackedWidget* stack_;
    TableFrameHost* frameHost_;
    QTableView* view_;
    NuvraTableHeader* header_;
    DataTableModel* model_;
    DataTableDelegate* delegate_;
    NuvraEmptyState* empty_;
    NuvraPagination* pagination_;
};

}  // namespace nuvra::design
