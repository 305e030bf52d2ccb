/*
 * Holds the decisions of the work groups screen as plain functions without widgets or server
 * calls: which facility and tenant apply, which groups are shown and in what order, which view
 * fits the window, and what menus and confirmations say. The context functions form a chain: the
 * initial context is completed once the facilities are known and then changed by each choice. Each
 * takes the old context by value and returns the new one, so the caller has to store the result.
 */
#include "modules/work_groups/presentation/screens/work_groups_registry_rules.h"

#include "platform/common/placeholder_ids.h"

#include <algorithm>

namespace nuvra::work_groups_registry {

namespace {

// A missing value and an empty string count the same, so neither can overwrite a facility or
// tenant.
bool filled(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// The pointer goes into the caller's vector and is valid only while that stays unchanged; nullptr
// means the id is not listed.
const FacilityDTO* findFacility(const std::vector<FacilityDTO>& facilities, const QString& id) {
    for (const FacilityDTO& facility : facilities) {
        if (facility.id == id) return &facility;
    }
    return nullptr;
}

QString sortKey(const WorkGroupDTO& group, const QString& column) {
    if (column == QLatin1String("code")) return group.code;
    if (column == QLatin1String("status")) return memberName(group.status);
    // Any other column id sorts by name, so an unknown column still gives a defined order.
    return group.name;
}

}  // namespace

FacilityContext initialContext(const std::optional<QString>& argument, const QString& contextOrganizationId,
                               const QString& contextFacilityId) {
    FacilityContext context;
    if (!contextOrganizationId.isEmpty()) context.tenantId = contextOrganizationId;
    // The placeholder test applies to the context's facility only; an argument is taken as it is.
    // With no argument and the placeholder in the context, facilityId stays empty and
    // afterFacilitiesLoaded picks the first facility.
    if (filled(argument)) {
        context.facilityId = *argument;
    } else if (!contextFacilityId.isEmpty() && contextFacilityId != placeholder_ids::kFacilityMain01) {
        context.facilityId = contextFacilityId;
    }
    return context;
}

FacilityContext afterFacilitiesLoaded(FacilityContext context, const std::vector<FacilityDTO>& facilities) {
    if (context.facilityId.isEmpty()) {
        if (facilities.empty()) return context;
        context.facilityId = facilities.front().id;
        if (filled(facilities.front().organizationId)) context.tenantId = *facilities.front().organizationId;
        return context;
    }
    // A facility that is not in the list stays chosen, and the tenant changes only if the facility
    // names an organization.
    const FacilityDTO* active = findFacility(facilities, context.facilityId);
    if (active && filled(active->organizationId)) context.tenantId = *active->organizationId;
    return context;
}

FacilityContext afterFacilityChosen(FacilityContext context, const std::vector<FacilityDTO>& facilities, const QString& id) {
    if (id.isEmpty()) return context;
    context.facilityId = id;
    const FacilityDTO* chosen = findFacility(facilities, id);
    if (chosen && filled(chosen->organizationId)) context.tenantId = *chosen->organizationId;
    return context;
}

std::vector<WorkGroupDTO> displayedGroups(const std::vector<WorkGroupDTO>& groups, const QString& search,
                                          const std::optional<design::NuvraTableSort>& sort) {
    std::vector<WorkGroupDTO> shown;
    const QString query = search.trimmed().toLower();
    for (const WorkGroupDTO& group : groups) {
        if (query.isEmpty() || group.name.toLower().contains(query) || group.code.toLower().contains(query) ||
            group.description.toLower().contains(query)) {
            shown.push_back(group);
        }
    }
    if (!sort) return shown;
    const bool descending = sort->direction == design::NuvraSortDirection::descending;
    // The stable sort leaves groups with equal keys in server order. Descending turns the
    // comparison round instead of reversing the list, so ties keep that order there too. Both
    // comparisons are strict, as std::stable_sort requires.
    std::stable_sort(shown.begin(), shown.end(), [&](const WorkGroupDTO& a, const WorkGroupDTO& b) {
        const int order = QString::compare(sortKey(a, sort->columnId), sortKey(b, sort->columnId), Qt::CaseSensitive);
        return descending ? order > 0 : order < 0;
    });
    return shown;
}

NuvraWorkbenchViewMode effectiveViewMode(NuvraWorkbenchViewMode mode, int windowWidth) {
    if (mode != NuvraWorkbenchViewMode::automatic) return mode;
    return windowWidth < 720 ? NuvraWorkbenchViewMode::cards : NuvraWorkbenchViewMode::table;
}

std::vector<GroupMenuEntry> groupMenu(WorkGroupStatus status) {
    std::vector<GroupMenuEntry> entries{
        {QStringLiteral("MEMBERS"), "btn_manage_members", QStringLiteral("people"), MenuColor::normal}};
    if (status == WorkGroupStatus::draft || status == WorkGroupStatus::suspended) {
        entries.push_back({QStringLiteral("ACTIVATE"), "btn_activate", QStringLiteral("play_circle"), MenuColor::success});
    }
    if (status == WorkGroupStatus::active) {
        entries.push_back({QStringLiteral("SUSPEND"), "btn_suspend", QStringLiteral("pause_circle"), MenuColor::warning});
    }
    if (status != WorkGroupStatus::archived) {
        entries.push_back({QStringLiteral("ARCHIVE"), "btn_archive", QStringLiteral("archive"), MenuColor::muted});
    }
    entries.push_back({QStringLiteral("DELETE"), "btn_delete", QStringLiteral("delete"), MenuColor::danger});
    return entries;
}

Confirmation deleteConfirmation(const QString& groupName, const Translate& tr) {
    // The replacement covers each {name} in the translated text, so a translation may use it more
    // than once.
    return {tr("dialog_confirm_delete_group"), tr("msg_confirm_delete_group").replace(QStringLiteral("{name}"), groupName),
            tr("btn_delete"), tr("btn_cancel")};
}

Confirmation statusConfirmation(const QString& code, const QString& groupName, const Translate& tr) {
    if (code == QLatin1String("ARCHIVE")) {
        return {tr("dialog_confirm_archive_group"), tr("msg_confirm_archive_group").replace(QStringLiteral("{name}"), groupName),
                tr("btn_archive"), tr("btn_cancel")};
    }
    return {tr("title_confirm_action"), tr("msg_confirm_change_status") + u' ' + groupName + u'?', tr("btn_confirm"),
            tr("btn_cancel")};
}

const char* statusSuccessKey(const QString& code) {
    if (code == QLatin1String("ACTIVATE")) return "msg_group_activated_success";
    if (code == QLatin1String("SUSPEND")) return "msg_group_suspended_success";
    // Codes other than the two above get the archive text, so a new status change needs its own
    // line here.
    return "msg_group_archived_success";
}

}  // namespace nuvra::work_groups_registry
