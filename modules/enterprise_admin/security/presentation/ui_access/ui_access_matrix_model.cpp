/*
 * Turns the filtered catalog and the current rules into the two-level item tree that the delegate
 * paints. The values are copied into item data, so the model is a snapshot and has to be refilled
 * whenever the rules or the filter change.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_model.h"

namespace nuvra::ui_access {

namespace {

QStandardItem* screenItem(const SecurityCatalogScreenDTO& screen, const RuleMap& current) {
    auto* item = new QStandardItem(displayName(screen.nameAr, screen.nameEn));
    item->setEditable(false);
    item->setData(false, isApplicationRole);
    item->setData(screen.screenCode + QStringLiteral(" • ") + screen.routePath, codeLineRole);
    item->setData(screen.screenCode, screenCodeRole);
    // Taken from the rules being edited, so an unsaved choice shows at once.
    item->setData(lookupRule(current, screen), ruleRole);
    item->setData(screen.uiRulesSupported, rulesSupportedRole);
    item->setData(screen.visibilityPermission, visibilityPermissionRole);
    QStringList actions;
    for (const auto& [code, text] : screen.actions) actions << code + QStringLiteral(" → ") + text;
    item->setData(actions, actionsRole);
    return item;
}

}  // namespace

void fillMatrixModel(QStandardItemModel& model, const std::vector<FilteredApplication>& applications, const RuleMap& current) {
    // Clearing resets the model, so views lose their expanded state and earlier indexes become
    // invalid.
    model.clear();
    for (const FilteredApplication& app : applications) {
        const SecurityCatalogApplicationDTO& record = app.entry->application;
        auto* item = new QStandardItem(displayName(record.nameAr, record.nameEn));
        item->setEditable(false);
        item->setData(true, isApplicationRole);
        item->setData(applicationCountLine(record.code, int(app.screens.size())), codeLineRole);
        // The screens are attached before the application enters the model, so a view sees one
        // insertion per application.
        for (const SecurityCatalogScreenDTO* screen : app.screens) item->appendRow(screenItem(*screen, current));
        model.appendRow(item);
    }
}

}  // namespace nuvra::ui_access
