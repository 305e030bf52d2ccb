#include "sandbox/stand_in/stand_in_endpoints.h"

#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/applications/application_endpoints.h"
#include "sandbox/auth/auth_endpoints.h"
#include "sandbox/document_registry/document_registry_endpoints.h"
#include "sandbox/dynamic_attributes/dynamic_attribute_endpoints.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/facilities/facility_node_endpoints.h"
#include "sandbox/facilities/facility_work_launch_endpoints.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/fonts/font_file_service.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/i18n/i18n_catalog_service.h"
#include "sandbox/identifications/identification_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/memberships/membership_endpoints.h"
#include "sandbox/my_work/my_work_endpoints.h"
#include "sandbox/notifications/notification_administration.h"
#include "sandbox/notifications/notification_endpoints.h"
#include "sandbox/organization/organization_structure_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/profile/profile_endpoints.h"
#include "sandbox/public_portals/public_portal_endpoints.h"
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/support/support_endpoints.h"
#include "sandbox/tasks/task_admin_endpoints.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_routing_endpoints.h"
#include "sandbox/theme/theme_endpoints.h"
#include "sandbox/work_groups/work_group_endpoints.h"

namespace nuvra::sandbox {

// The server must outlive its routes and stay at the same address, because at least the support
// handlers keep a pointer to it after this call has returned.
void registerStandInEndpoints(SandboxServer& server) {
    // The settings are made once, while this argument is evaluated, and not again for each
    // request.
    registerAuthEndpoints(server, AuthStandInSettings::fromEnvironment());
    registerIdentityEndpoints(server);
    registerHomeEndpoints(server);
    registerAccountLookupEndpoints(server);
    registerI18nEndpoints(server);
    registerThemeEndpoints(server);
    registerFontEndpoints(server);
    registerIdentificationEndpoints(server);
    registerEnterpriseEndpoints(server);
    registerSecurityEndpoints(server);
    registerNotificationEndpoints(server);
    registerNotificationAdministrationEndpoints(server);
    registerFileEndpoints(server);
    registerLaboratoryEndpoints(server);
    registerReportingEndpoints(server);
    registerTaskEndpoints(server);
    tasks::registerTaskAdminEndpoints(server);
    tasks::registerTaskRoutingEndpoints(server);
    registerMyWorkEndpoints(server);
    registerFacilityEndpoints(server);
    registerFacilityWorkLaunchEndpoints(server);
    registerOrganizationStructureEndpoints(server);
    registerFacilityNodeEndpoints(server);
    registerPeopleEndpoints(server);
    registerProfileEndpoints(server);
    registerWorkGroupEndpoints(server);
    registerInvitationEndpoints(server);
    registerMembershipEndpoints(server);
    registerApplicationEndpoints(server);
    // Looks up the reporters of the demo tickets through the server's users, so those accounts
    // must be there by now. A ticket whose reporter is not found is left out.
    registerSupportEndpoints(server);
    registerDocumentRegistryEndpoints(server);
    registerDynamicAttributeEndpoints(server, DynamicAttributeSettings::fromEnvironment());
    registerPublicPortalEndpoints(server);
}

}  // namespace nuvra::sandbox
