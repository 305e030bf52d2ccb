#pragma once

#include "platform/design_system/support/keyed_list_model.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QSet>

namespace nuvra::reporting {

// One row of the Queries tab: a saved query, or one output field of an
// expanded query right under it.
struct SidePaneQueryRow {
    QString key;
    QString queryRef;
    bool isField = false;
    bool expanded = false;
    QString title;
    QString subtitle;
    QString dataType;
    // The query's, for its field rows too: a field shows while its query does.
    QString searchText;
    bool operator==(const SidePaneQueryRow&) const = default;
};

inline constexpr int kSidePaneQueryRefRole = Qt::UserRole + 20;
inline constexpr int kSidePaneQuerySubtitleRole = Qt::UserRole + 21;
inline constexpr int kSidePaneQueryIsFieldRole = Qt::UserRole + 22;
inline constexpr int kSidePaneQueryExpandedRole = Qt::UserRole + 23;
inline constexpr int kSidePaneQueryTypeRole = Qt::UserRole + 24;

// The catalogue's saved queries, collapsed at first, as one flat keyed
// list; a query's field rows are made only while it is expanded, and a new
// catalogue or an expansion changes rows in place.
class BindingQueriesModel final : public design::KeyedListModel<SidePaneQueryRow> {
    Q_OBJECT
public:
    explicit BindingQueriesModel(const PlatformDocumentStudioLocalizations& texts, QObject* parent = nullptr)
        : KeyedListModel(parent), texts_(texts) {}

    void setCatalogue(const DocumentStudioAuthoringCatalogue& catalogue);
    void setExpanded(const QString& queryRef, bool expanded);
    bool isExpanded(const QString& queryRef) const { return expanded_.contains(queryRef); }
    const QList<SidePaneQueryRow>& rows() const { return rows_; }
    // How many rows are the queries themselves.
    int queryCount() const;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    void rebuild();

    PlatformDocumentStudioLocalizations texts_;
    DocumentStudioAuthoringCatalogue catalogue_;
    QSet<QString> expanded_;
};

}  // namespace nuvra::reporting
