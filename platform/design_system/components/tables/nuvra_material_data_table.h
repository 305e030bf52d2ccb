/*
 * Declares the plain structs that describe a data table and the widget that shows them. Callers
 * fill in columns, rows and cells and hand the whole set over at once, through the constructor or
 * setParams, and the widget keeps it in one member. The view, header, model and toolbar are held
 * as pointers to forward-declared types, so an includer can build the table without their headers
 * but needs them to call into those parts.
 */
#pragma once

#include "platform/design_system/components/tables/material_table_rules.h"
#include "platform/design_system/components/tables/table_cell.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QTableView;

namespace nuvra::design {

class MaterialTableModel;
class NuvraTableHeader;
class NuvraTableLayoutController;
class NuvraTableLayoutScope;
class NuvraTableLayoutToolbar;
class TableFrameHost;

struct NuvraMaterialColumn {
    std::optional<QString> labelText{};  // none: the label is not plain text
    QString labelIcon{};                 // what such a label shows
};

struct NuvraMaterialCell {
    NuvraTableCell content{};
    std::function<void()> onTap{};
};

struct NuvraMaterialRow {
    QList<NuvraMaterialCell> cells{};
    bool selected = false;
    std::function<void(bool)> onSelectChanged{};  // none: not selectable
    // A missing colour shows in two ways: the function is empty, or it returns nothing. Test it
    // before the call, since an empty std::function throws std::bad_function_call.
    std::function<std::optional<QColor>(NuvraRowStates)> color{};
};

struct NuvraMaterialDataTableParams {
    QList<NuvraMaterialColumn> columns{};
    QList<NuvraMaterialRow> rows{};
    std::optional<double> columnSpacing{};
    bool showCheckboxColumn = true;
    std::optional<QColor> headingRowColor{};
    std::optional<QString> tableId{};
    std::optional<QStringList> columnIds{};
    std::optional<QStringList> columnLabels{};
};

// The lighter table with given cells and row selection. With a table id
// and two or more columns it carries the user's column layout as well.
class NuvraMaterialDataTable : public QWidget {
    Q_OBJECT
public:
    static constexpr double kDefaultColumnSpacing = 56;

    explicit NuvraMaterialDataTable(NuvraMaterialDataTableParams params = {}, QWidget* parent = nullptr);
    ~NuvraMaterialDataTable() override;

    void setParams(NuvraMaterialDataTableParams params);
    const NuvraMaterialDataTableParams& params() const { return params_; }

    NuvraTableLayoutController* controller() const;
    NuvraTableLayoutToolbar* toolbar() const { return toolbar_; }
    QTableView* view() const { return view_; }
    NuvraTableHeader* header() const { return header_; }
    // Column positions shown, in order.
    const QList<int>& shownPositions() const { return shown_; }
    bool hasSelectionColumn() const;

private:
    void bindScope();
    void render();
    void applyWidths();
    void restyle();
    double startResize(const QString& id);
    double contentWidth(int position, int row) const;
    double headerLabelWidth(int position) const;
    double columnSpacing() const;

    NuvraMaterialDataTableParams params_;
    QList<int> shown_;
    // Starts out null, unlike the pointers below, which have no initialiser and must be set by the
    // constructor before they are read.
    NuvraTableLayoutScope* scope_ = nullptr;
    NuvraTableLayoutToolbar* toolbar_;
    TableFrameHost* frameHost_;
    QTableView* view_;
    NuvraTableHeader* header_;
    MaterialTableModel* model_;
};

}  // namespace nuvra::design
