#pragma once

#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

#include <memory>

namespace nuvra::reporting {

// The field picker's tree: one group per selected entity, its members below.
namespace FieldPickerRoles {
inline constexpr int key = Qt::UserRole + 1;          // "picker-entity-…" or "simple-member-…"
inline constexpr int memberCode = Qt::UserRole + 2;   // empty on a group
inline constexpr int searchTexts = Qt::UserRole + 3;  // a member's prepared search texts, joined
}  // namespace FieldPickerRoles

struct FieldPickerLook {
    QColor primary;
    QColor muted;
};

// Builds the groups of `selectedEntities` in their order, members ticked
// when their code is in `ticked`.
std::unique_ptr<QStandardItemModel> buildFieldPickerModel(const StatisticalSemanticCatalog& catalog,
                                                          const QStringList& selectedEntities, const QSet<QString>& ticked,
                                                          const QString& languageCode, const FieldPickerLook& look);
// A member row's tick and weight.
void setFieldPickerTicked(QStandardItem* item, bool ticked);

// Members that match the search, and the groups holding one; every group
// while the search is empty.
class FieldPickerFilterProxy : public QSortFilterProxyModel {
public:
    explicit FieldPickerFilterProxy(QObject* parent = nullptr);
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString query_;
};

}  // namespace nuvra::reporting
