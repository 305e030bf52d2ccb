/*
 * Connects the support form and the administrators' desk to the places that can open them. One
 * builder serves the screen contract and two page ids with the embedded form, while the routing
 * service gets a builder of its own for the standalone form. The two menu entries are callbacks
 * stored in the shared design services, which are empty until registerScreens has run.
 */
#include "platform/support/support_platform_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "platform/common/async.h"
#include "platform/design_system/support/design_services.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/support/presentation/admin_support_tickets_screen.h"
#include "platform/support/presentation/support_ticket_create_screen.h"

namespace nuvra {
namespace {

// A plain function, so its address can serve as the builder in all three embedded registrations.
// With a parent, Qt deletes the form along with it; with null the caller owns it.
QWidget* embeddedForm(QWidget* parent) { return new SupportTicketCreateScreen({.embedded = true}, parent); }

}  // namespace

void SupportPlatformOnboarding::registerScreens() {
    ScreenContract contract;
    contract.code = QString::fromLatin1(SupportTicketCreateScreen::kPageId);
    contract.appCode = QStringLiteral("platform");
    contract.titleKey = QStringLiteral("supportCreateTicketTitle");
    contract.titleAr = QStringLiteral("اتصل بنا / التبليغ عن مشكلة ومقترح");
    contract.titleEn = QStringLiteral("Contact Us / Support & Feedback");
    contract.route = QStringLiteral("/support/create");
    contract.builder = &embeddedForm;
    NuvraApplicationSDK::registerScreen(contract);

    PageRegistry::instance().registerPage(QString::fromLatin1(SupportTicketCreateScreen::kPageId), &embeddedForm);
    // A second id for the same form; each build makes a new widget.
    PageRegistry::instance().registerPage(QStringLiteral("platform.contact_support"), &embeddedForm);

    // Without a shell that takes the page, the form is a page of its own
    // that sends the route it was asked for.
    PlatformRoutingService::registerRoutedPage(QString::fromLatin1(SupportTicketCreateScreen::kPageId),
                                               [](QWidget*, const QVariantMap& args) -> QWidget* {
                                                   // Stays empty when no "route" argument came, which
                                                   // leaves the form to its own default. An argument
                                                   // that is present but empty is still passed on, as
                                                   // an empty text.
                                                   std::optional<QString> route;
                                                   if (args.contains(QStringLiteral("route"))) {
                                                       route = args.value(QStringLiteral("route")).toString();
                                                   }
                                                   // Built without a parent, so whoever receives the
                                                   // page has to take ownership of it.
                                                   return new SupportTicketCreateScreen({.pageRoute = route, .embedded = false});
                                               });

    // The menu expects a plain call, but showing the form is a coroutine. It is started and not
    // waited for, so the callback can return before the form is up; the text names the task.
    design::designServices().openSupportTicketForm = [](QWidget* context) {
        fireAndForget(SupportTicketCreateScreen::show(context), QStringLiteral("contact-us form"));
    };
    // The menu offers it only to platform superusers; the desk asks again.
    design::designServices().openAdminSupportTickets = [](QWidget* context) {
        fireAndForget(AdminSupportTicketsScreen::open(context), QStringLiteral("support desk"));
    };
}

}  // namespace nuvra
