/*
 * Rebuilds a three-level item tree from an already filtered catalog: application rows hold
 * resource rows, which hold action rows. Each item carries its text plus role data, so a delegate
 * can paint it without going back to the records. Rows are filled first and then appended, which
 * hands their ownership to the parent. Nothing is updated in place, so a change of grants, filter
 * or editability needs another fill.
 */
#include "modules/enterprise_admin/security/presentation/permissions/permission_catalog_model.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"

namespace nuvra::permissions {

namespace {

QStandardItem* row(RowKind kind, const QString& text) {
    auto* item = new QStandardItem(text);
    // Turns off text editing only; an action's check box depends on the checkable and enabled
    // flags instead.
    item->setEditable(false);
    item->setData(int(kind), rowKindRole);
    return item;
}

}  // namespace

void fillCatalogModel(QStandardItemModel& model, const std::vector<FilteredApplication>& shown, const GrantSet& granted,
                      bool editable) {
    // Deletes the previous items, so indexes, selection and expansion a view held on them are gone
    // after each fill.
    model.clear();
    for (const FilteredApplication& app : shown) {
        const SecurityCatalogApplicationDTO& record = app.entry->application;
        QStandardItem* appItem = row(RowKind::application, displayName(record.nameAr, record.nameEn));
        appItem->setData(record.code + QStringLiteral(" • v") + record.version, codeLineRole);
        for (const FilteredResource& kept : app.resources) {
            const SecurityCatalogResourceDTO& resource = *kept.resource;
            QStandardItem* resourceItem = row(RowKind::resource, displayName(resource.nameAr, resource.nameEn));
            resourceItem->setData(resource.key, resourceKeyRole);
            // Counted over the whole resource, not over kept.actions: with one of three actions
            // shown and two granted, the line still reads 2/3.
            const int count = grantedCount(resource, granted);
            resourceItem->setData(eaTr(QStringLiteral("secGrantedCount"),
                                       {{QStringLiteral("granted"), QString::number(count)},
                                        {QStringLiteral("total"), QString::number(resource.actions.size())}},
                                       QStringLiteral("%1/%2").arg(count).arg(resource.actions.size())),
                                  grantedLineRole);
            resourceItem->setData(count == int(resource.actions.size()), allGrantedRole);
            for (const SecurityCatalogActionDTO* action : kept.actions) {
                QStandardItem* actionItem = row(RowKind::action, displayName(action->nameAr, action->nameEn));
                actionItem->setData(action->permissionCode, codeLineRole);
                actionItem->setData(isCritical(*action), criticalRole);
                actionItem->setData(action->isAdministrative, administrativeRole);
                actionItem->setCheckable(true);
                actionItem->setCheckState(granted.contains(action->permissionCode) ? Qt::Checked : Qt::Unchecked);
                // Disabling leaves the check state in place, so a read-only role still shows its
                // grants.
                actionItem->setEnabled(editable);
                resourceItem->appendRow(actionItem);
            }
            appItem->appendRow(resourceItem);
        }
        model.appendRow(appItem);
    }
}

}  // namespace nuvra::permissions
