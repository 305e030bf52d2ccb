#pragma once

#include "platform/common/json.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_state.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::reporting {

// What the fullscreen preview's body shows for a workspace state.
struct QueryPreviewContent {
    enum class Body { loading, table, empty, error };
    Body body = Body::empty;
    QList<Json> rows;
    QStringList columns;  // the first row's keys, in order
    bool errorState = false;
    QString errorMessage;
};

QueryPreviewContent queryPreviewContent(const SemanticQueryWorkspaceState& state);

// A cell's text: the value's text form, empty when missing or null.
QString previewCellText(const Json& row, const QString& column);

inline constexpr char kPreviewTableId[] = "reporting.simple_query_preview";

// The preview table: one column per key, one row per result row.
design::NuvraMaterialDataTableParams previewTableParams(const QStringList& columns, const QList<Json>& rows);

}  // namespace nuvra::reporting
