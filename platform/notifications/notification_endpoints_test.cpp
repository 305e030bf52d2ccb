/*
 * Checks the notification calls against literal paths and methods, and checks that those taking an
 * id refuse bad ones. The expected paths are written out instead of built from the header's
 * constants, so a changed constant fails here. Both tests only fill a table and leave the checking
 * to shared helpers. A new call needs a row in the first table, and an entry in the second if it
 * takes an id.
 */
#include "platform/notifications/notification_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

namespace E = NotificationEndpoints;

// Every call of the center and the console, with an id that must be encoded
// as one segment.
TEST(NotificationEndpointsTest, EveryPathAndVerb) {
    // The space must come out as %20 and the slash as %2F. Left unescaped, the slash would split
    // the id into two segments and address another path.
    const QString id = QStringLiteral("n 1/x");
    // Some rows share a path, such as templates and createTemplate, so only the method column can
    // catch a mix-up between them.
    const EndpointCase cases[] = {
        {E::inbox(), "/api/v1/notifications/inbox/", HttpMethod::get},
        {E::summary(), "/api/v1/notifications/inbox/summary/", HttpMethod::get},
        {E::unreadCount(), "/api/v1/notifications/inbox/unread-count/", HttpMethod::get},
        {E::markAllRead(), "/api/v1/notifications/inbox/mark-all-read/", HttpMethod::post},
        {E::loadAppSettings(), "/api/v1/notifications/preferences/app-settings/", HttpMethod::get},
        {E::saveAppSetting(), "/api/v1/notifications/preferences/app-settings/", HttpMethod::post},
        {E::operationsSummary(), "/api/v1/notifications/operations/summary/", HttpMethod::get},
        {E::templates(), "/api/v1/notifications/templates/", HttpMethod::get},
        {E::providerRoutes(), "/api/v1/notifications/provider-routes/", HttpMethod::get},
        {E::dispatches(), "/api/v1/notifications/dispatches/", HttpMethod::get},
        {E::createProviderRoute(), "/api/v1/notifications/provider-routes/", HttpMethod::post},
        {E::createTemplate(), "/api/v1/notifications/templates/", HttpMethod::post},
        {E::createTemplateVersion(), "/api/v1/notifications/versions/", HttpMethod::post},
        {E::markRead(id), "/api/v1/notifications/inbox/n%201%2Fx/read/", HttpMethod::post},
        {E::dismiss(id), "/api/v1/notifications/inbox/n%201%2Fx/dismiss/", HttpMethod::post},
        {E::cancelDispatch(id), "/api/v1/notifications/dispatches/n%201%2Fx/cancel/", HttpMethod::post},
        {E::retryDispatch(id), "/api/v1/notifications/dispatches/n%201%2Fx/retry/", HttpMethod::post},
        {E::updateProviderRoute(id), "/api/v1/notifications/provider-routes/n%201%2Fx/", HttpMethod::patch},
        {E::disableProviderRoute(id), "/api/v1/notifications/provider-routes/n%201%2Fx/", HttpMethod::delete_},
        {E::updateTemplate(id), "/api/v1/notifications/templates/n%201%2Fx/", HttpMethod::patch},
        {E::updateTemplateVersion(id), "/api/v1/notifications/versions/n%201%2Fx/", HttpMethod::patch},
        {E::publishTemplateVersion(id), "/api/v1/notifications/versions/n%201%2Fx/publish/", HttpMethod::post},
        {E::retireTemplateVersion(id), "/api/v1/notifications/versions/n%201%2Fx/retire/", HttpMethod::post},
        {E::previewTemplateVersion(id), "/api/v1/notifications/versions/n%201%2Fx/preview/", HttpMethod::post},
    };
    expectEndpointCases(cases);
}

TEST(NotificationEndpointsTest, EveryRefusedIdThrows) {
    // The entries are the calls themselves, without parentheses, because the helper supplies the
    // ids. Calls that take no id have nothing to refuse and do not belong here.
    const OneIdEndpoint builders[] = {
        E::markRead,
        E::dismiss,
        E::cancelDispatch,
        E::retryDispatch,
        E::updateProviderRoute,
        E::disableProviderRoute,
        E::updateTemplate,
        E::updateTemplateVersion,
        E::publishTemplateVersion,
        E::retireTemplateVersion,
        E::previewTemplateVersion,
    };
    // Dots need no escaping in a URL, so ".." would come through encoding unchanged and could be
    // resolved as the parent path; that is why an exception is expected and not an encoded path.
    expectRefusedIds(builders);
}

}  // namespace
}  // namespace nuvra
