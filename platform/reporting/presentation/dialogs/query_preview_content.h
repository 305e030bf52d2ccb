#pragma once

#include "platform/common/json.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_state.h"
#include "platform/reporting/utils/query_parameter_helper.h"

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

// The heading of each result key: the catalog member's label in `languageCode`
// (else English), the key itself for a key the catalog does not know.
QStringList previewColumnLabels(const QStringList& columns, const SemanticMemberIndex& members, const QString& languageCode);

// The preview table: one column per key headed by its label (the key when
// none is given), one row per result row.
design::NuvraMaterialDataTableParams previewTableParams(const QStringList& columns, const QList<Json>& rows,
                                                        const QStringList& labels = {});

}  // namespace nuvra::reporting
