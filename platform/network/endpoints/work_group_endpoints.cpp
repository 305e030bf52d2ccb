/*
 * Builds the method and path of the work-group calls. Group calls take their path from group(),
 * membership calls from membership(), and both end in call(), which makes the descriptor. Nothing
 * is sent here.
 */
#include "platform/network/endpoints/work_group_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::WorkGroupEndpoints {

namespace {

const QString kGroups = QStringLiteral("/api/v1/work-groups/");

// POST is the default, so a new read or delete has to name its method.
EndpointDescriptor call(QString path, HttpMethod method = HttpMethod::post) {
    return EndpointDescriptor{std::move(path), method, true, std::nullopt};
}

// Ends in a slash, so callers append "members/" without a leading one: "g1" gives
// "/api/v1/work-groups/g1/".
QString group(const QString& id) { return kGroups + ApiPath::segment(id) + u'/'; }

// The fixed "memberships/" stands where a group id otherwise would: "m1" with "end" gives
// "/api/v1/work-groups/memberships/m1/end/". Only the id is encoded; `verb` goes in as it stands,
// so it must be a plain path literal.
EndpointDescriptor membership(const QString& id, const char* verb) {
    return call(kGroups + QStringLiteral("memberships/") + ApiPath::segment(id) + u'/' + QLatin1String(verb) + u'/');
}

}  // namespace

// Shares its path with create(); only the method tells them apart.
EndpointDescriptor list() { return call(kGroups, HttpMethod::get); }
EndpointDescriptor create() { return call(kGroups); }
EndpointDescriptor members(const QString& groupId) { return call(group(groupId) + QStringLiteral("members/"), HttpMethod::get); }
EndpointDescriptor activate(const QString& groupId) { return call(group(groupId) + QStringLiteral("activate/")); }
EndpointDescriptor suspend(const QString& groupId) { return call(group(groupId) + QStringLiteral("suspend/")); }
EndpointDescriptor archive(const QString& groupId) { return call(group(groupId) + QStringLiteral("archive/")); }
EndpointDescriptor remove(const QString& groupId) { return call(group(groupId), HttpMethod::delete_); }
EndpointDescriptor addMember(const QString& groupId) { return call(group(groupId) + QStringLiteral("add_member/")); }
EndpointDescriptor endMembership(const QString& membershipId) { return membership(membershipId, "end"); }
EndpointDescriptor suspendMembership(const QString& membershipId) { return membership(membershipId, "suspend"); }
EndpointDescriptor reactivateMembership(const QString& membershipId) { return membership(membershipId, "reactivate"); }
EndpointDescriptor assignPosition(const QString& membershipId) { return membership(membershipId, "assign_position"); }
EndpointDescriptor revokePosition(const QString& membershipId) { return membership(membershipId, "revoke_position"); }

}  // namespace nuvra::WorkGroupEndpoints
