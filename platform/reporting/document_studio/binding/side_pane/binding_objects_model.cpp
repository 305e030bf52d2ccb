/*
 * Turns the document's bindings into ready-to-show rows and serves them by role. setBindings does
 * the text, icon and validity work up front and hands the full new list to mergeRows; data only
 * reads the stored rows, so a change of language, catalogue or selection shows after another
 * setBindings call.
 */
#include "platform/reporting/document_studio/binding/side_pane/binding_objects_model.h"

#include "platform/reporting/document_studio/binding/management/binding_management_rows.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_rows.h"

namespace nuvra::reporting {

void BindingObjectsModel::setBindings(const QList<documents::DocumentStudioReportBinding>& bindings,
                                      const DocumentStudioAuthoringCatalogue& catalogue, const std::optional<QString>& selectedId,
                                      const PlatformDocumentStudioLocalizations& texts) {
    const QString fallback = texts.text(QStringLiteral("report_object"));
    QList<SidePaneObjectRow> rows;
    rows.reserve(bindings.size());
    for (const documents::DocumentStudioReportBinding& binding : bindings) {
        // With nothing selected the optional equals no id, so every row gets selected = false.
        rows.push_back({.id = binding.id(),
                        .label = sidePaneLabel(binding, fallback),
                        .kindText = texts.text(sidePaneKindKey(binding),
                                               {{QStringLiteral("count"), QString::number(binding.fieldMappings().size())}}),
                        .icon = sidePaneKindIcon(binding),
                        .searchText = sidePaneBindingSearchText(binding),
                        .valid = isBindingValid(binding, catalogue),
                        .selected = selectedId == binding.id()});
    }
    // The id is what ties a new row to an old one, so a renamed or newly selected object remains
    // the same row with other contents.
    mergeRows(rows, [](const SidePaneObjectRow& row) { return row.id; });
}

QVariant BindingObjectsModel::data(const QModelIndex& index, int role) const {
    // A row beyond the end gives an empty variant, as an unknown role does.
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const SidePaneObjectRow& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return row.label;
    case Qt::AccessibleTextRole: return row.label + QStringLiteral(", ") + row.kindText;
    case kSidePaneKeyRole: return row.id;
    case kSidePaneSearchRole: return row.searchText;
    case kSidePaneObjectKindRole: return row.kindText;
    case kSidePaneObjectIconRole: return row.icon;
    case kSidePaneObjectValidRole: return row.valid;
    case kSidePaneObjectSelectedRole: return row.selected;
    default: return {};
    }
}

}  // namespace nuvra::reporting
