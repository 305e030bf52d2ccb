#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/design_system/support/keyed_list_model.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <optional>

namespace nuvra::reporting {

struct DocumentStudioAuthoringCatalogue;

// What one row of the Objects tab shows.
struct SidePaneObjectRow {
    QString id;
    QString label;
    QString kindText;
    QString icon;
    QString searchText;
    bool valid = false;
    bool selected = false;
    bool operator==(const SidePaneObjectRow&) const = default;
};

// Roles of the Objects tab's rows beyond the key and search roles.
inline constexpr int kSidePaneObjectKindRole = Qt::UserRole + 10;
inline constexpr int kSidePaneObjectIconRole = Qt::UserRole + 11;
inline constexpr int kSidePaneObjectValidRole = Qt::UserRole + 12;
inline constexpr int kSidePaneObjectSelectedRole = Qt::UserRole + 13;

// The document's bound objects, keyed by id: a controller notification
// changes, moves, adds or removes rows, never the whole list.
class BindingObjectsModel final : public design::KeyedListModel<SidePaneObjectRow> {
    Q_OBJECT
public:
    using KeyedListModel::KeyedListModel;

    void setBindings(const QList<documents::DocumentStudioReportBinding>& bindings,
                     const DocumentStudioAuthoringCatalogue& catalogue, const std::optional<QString>& selectedId,
                     const PlatformDocumentStudioLocalizations& texts);
    const QList<SidePaneObjectRow>& rows() const { return rows_; }

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace nuvra::reporting
