/*
 * Reduces a workspace state to plain values that a preview can draw. queryPreviewContent() picks
 * the body, rows, column keys and error text out of the state. previewColumnLabels() turns those
 * keys into headings, and previewTableParams() joins keys, rows and headings into the table's
 * parameters. The keys link the steps: they find each cell in its row and stay the column ids even
 * when labels head the table.
 */
#include "platform/reporting/presentation/dialogs/query_preview_content.h"

#include "nuvra_documents/src/contracts/json_text_form.h"

namespace nuvra::reporting {

QueryPreviewContent queryPreviewContent(const SemanticQueryWorkspaceState& state) {
    QueryPreviewContent content;
    const StatisticalBlockResult* block = nullptr;
    // Only the first block is read. The pointer reaches into `state`, so it must not outlive this
    // call; what the caller needs is copied into `content`.
    if (state.previewResult && !state.previewResult->blockResults.isEmpty())
        block = &state.previewResult->blockResults.entries().front().second;
    if (block) content.rows = block->rows;
    if (!content.rows.isEmpty() && content.rows.constFirst().is_object()) {
        // The first row alone decides the columns. With rows {"b", "a"} and then {"a", "c"} the
        // columns are b and a, and c is not shown.
        for (const auto& [key, value] : content.rows.constFirst().items()) content.columns << toQString(key);
    }
    content.errorState = state.errorCode.has_value() || (block && block->status == StatisticalBlockResultStatus::error);
    if (state.errorMessage && !state.errorMessage->isEmpty()) {
        content.errorMessage = *state.errorMessage;
    } else if (block && !block->errorMessage.isEmpty()) {
        content.errorMessage = block->errorMessage;
    } else if (state.errorCode) {
        content.errorMessage =
            QStringLiteral("حدث خطأ في الخادم أو الشبكة أثناء جلب بيانات الاستعلام (") + *state.errorCode + QStringLiteral(")");
    } else if (block && !block->errorCode.isEmpty()) {
        content.errorMessage = QStringLiteral("فشل التنفيذ في الخادم: ") + block->errorCode;
    } else {
        // This text is set even when nothing failed, so a filled errorMessage is no sign of an
        // error; errorState and body are.
        content.errorMessage = QStringLiteral("حدث خطأ أثناء معالجة نتائج الاستعلام.");
    }
    if (state.previewing)
        content.body = QueryPreviewContent::Body::loading;
    else if (!content.rows.isEmpty())
        content.body = QueryPreviewContent::Body::table;
    else if (!content.errorState)
        content.body = QueryPreviewContent::Body::empty;
    else
        content.body = QueryPreviewContent::Body::error;
    return content;
}

QString previewCellText(const Json& row, const QString& column) {
    if (!row.is_object()) return {};
    const auto found = row.find(toStdString(column));
    if (found == row.end()) return {};
    return documents::jsonTextForm(*found).value_or(QString());
}

QStringList previewColumnLabels(const QStringList& columns, const SemanticMemberIndex& members, const QString& languageCode) {
    static const QStringList kAggregations{"COUNT", "COUNT_DISTINCT", "SUM", "AVG", "MIN", "MAX"};
    QStringList labels;
    labels.reserve(columns.size());
    for (const QString& column : columns) {
        // Members that share a code come keyed "code:AGGREGATION"; they read as the chips do, SUM(Amount).
        const QString aggregation = column.section(u':', 1, 1);
        // "b:COUNT" splits into b and COUNT and reads "COUNT(Amount)". A key that the catalog
        // lists whole is taken as a plain member, even if it ends like an aggregation.
        const bool aggregated = kAggregations.contains(aggregation) && !members.value(column);
        const QString code = aggregated ? column.section(u':', 0, 0) : column;
        const StatisticalSemanticMember* member = members.value(code);
        // Trimming makes a blank label count as none, so the heading falls back to the code.
        const QString label = member ? displayLabel(member->labels, languageCode, code).trimmed() : QString();
        const QString shown = label.isEmpty() ? code : label;
        labels.append(aggregated ? aggregation + u'(' + shown + u')' : shown);
    }
    return labels;
}

design::NuvraMaterialDataTableParams previewTableParams(const QStringList& columns, const QList<Json>& rows,
                                                        const QStringList& labels) {
    design::NuvraMaterialDataTableParams params;
    params.showCheckboxColumn = false;
    params.tableId = QString::fromLatin1(kPreviewTableId);
    params.columnIds = columns;
    // Headings are matched to columns by position, so a list of another length, such as the empty
    // default, is dropped whole in favour of the keys.
    const QStringList& headings = labels.size() == columns.size() ? labels : columns;
    params.columnLabels = headings;
    params.columns.reserve(columns.size());
    for (const QString& heading : headings) params.columns.append(design::NuvraMaterialColumn{.labelText = heading});
    // The keys are converted once here rather than again for each cell.
    std::vector<std::string> keys;
    keys.reserve(columns.size());
    for (const QString& column : columns) keys.push_back(toStdString(column));
    params.rows.reserve(rows.size());
    for (const Json& row : rows) {
        design::NuvraMaterialRow shown;
        shown.cells.reserve(columns.size());
        for (const std::string& key : keys) {
            // A missing key or a row that is no object still yields an empty cell, which keeps
            // every row as wide as the column list.
            QString text;
            if (row.is_object()) {
                const auto found = row.find(key);
                if (found != row.end()) text = documents::jsonTextForm(*found).value_or(QString());
            }
            shown.cells.append(design::NuvraMaterialCell{.content = design::NuvraTableCell::plain(std::move(text))});
        }
        params.rows.append(std::move(shown));
    }
    return params;
}

}  // namespace nuvra::reporting
