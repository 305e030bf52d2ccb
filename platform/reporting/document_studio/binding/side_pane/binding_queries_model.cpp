/*
 * Flattens saved queries and their fields into one list: each query is a row, followed by its
 * field rows while it is expanded. The model keeps the catalogue and the set of expanded
 * references; a change to either runs rebuild, which computes the whole list afresh and merges it
 * into the current rows by key.
 */
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_model.h"

#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_rows.h"

namespace nuvra::reporting {

// Expanded references are kept across catalogues, so a query that is in the new one too stays
// open; a reference the catalogue lacks simply yields no rows.
void BindingQueriesModel::setCatalogue(const DocumentStudioAuthoringCatalogue& catalogue) {
    catalogue_ = catalogue;
    rebuild();
}

void BindingQueriesModel::setExpanded(const QString& queryRef, bool expanded) {
    if (expanded == expanded_.contains(queryRef)) return;
    if (expanded)
        expanded_.insert(queryRef);
    else
        expanded_.remove(queryRef);
    rebuild();
}

int BindingQueriesModel::queryCount() const {
    // Field rows don't count: one open query with three fields and one closed query make five rows
    // but a count of 2.
    return int(std::count_if(rows_.begin(), rows_.end(), [](const SidePaneQueryRow& row) { return !row.isField; }));
}

void BindingQueriesModel::rebuild() {
    QList<SidePaneQueryRow> rows;
    for (const StatisticalSavedQuerySource& source : catalogue_.sources) {
        const documents::CompiledOutputSchema* schema = catalogue_.schemaOf(source.savedQueryRef);
        const QString search = sidePaneSourceSearchText(source);
        const bool expanded = expanded_.contains(source.savedQueryRef);
        rows.push_back({.key = source.savedQueryRef,
                        .queryRef = source.savedQueryRef,
                        .expanded = expanded,
                        .title = sidePaneSourceName(source, source.code),
                        .subtitle = texts_.text(QStringLiteral("query_fields"),
                                                {{QStringLiteral("code"), source.code},
                                                 {QStringLiteral("count"), QString::number(schema ? schema->fields.size() : 0)}}),
                        .searchText = search});
        // The query's own row is already added, so a closed query still shows, and one without a
        // schema shows with a field count of 0.
        if (!expanded || !schema) continue;
        for (const documents::CompiledOutputField& field : schema->fields) {
            // The key joins both parts, "q1" and "age" giving "q1\nage", so two queries may share
            // a field code. Fields carry their query's search text, so a search on that text
            // treats them alike.
            rows.push_back({.key = source.savedQueryRef + u'\n' + field.code,
                            .queryRef = source.savedQueryRef,
                            .isField = true,
                            .title = field.getLocalizedLabel(texts_.languageCode(), field.code),
                            .subtitle = field.code,
                            .dataType = field.dataType.toUpper(),
                            .searchText = search});
        }
    }
    mergeRows(rows, [](const SidePaneQueryRow& row) { return row.key; });
}

QVariant BindingQueriesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const SidePaneQueryRow& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return row.title;
    case Qt::AccessibleTextRole: return row.title + QStringLiteral(", ") + row.subtitle;
    case kSidePaneKeyRole: return row.key;
    case kSidePaneSearchRole: return row.searchText;
    case kSidePaneQueryRefRole: return row.queryRef;
    case kSidePaneQuerySubtitleRole: return row.subtitle;
    case kSidePaneQueryIsFieldRole: return row.isField;
    case kSidePaneQueryExpandedRole: return row.expanded;
    case kSidePaneQueryTypeRole: return row.dataType;
    default: return {};
    }
}

}  // namespace nuvra::reporting
