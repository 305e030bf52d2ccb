/*
 * Reads a user's facility memberships from the platform context and switches the active facility
 * through the server. An accepted switch goes from the guards in activateFacility to the coroutine
 * runActivation, which posts the id, checks the answer, stores the id and then calls the
 * activation callback. The busy flag and the activating id change together in setActivating, and
 * changed() follows each change. Failures reach the error callback as translation keys, not as
 * exceptions from the request.
 */
#include "platform/onboarding/model/facility_switcher_controller.h"

#include "platform/common/error_text.h"
#include "platform/localization/localization_extension.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/onboarding/model/home_formatters.h"
#include "platform/onboarding/model/home_json.h"
#include "platform/onboarding/model/home_launch.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QPointer>

namespace nuvra {

namespace {
const QString kFacilitySwitcherLog = QStringLiteral("[FACILITY_SWITCHER] ");
}

// A null or non-object context gives an empty list, and list entries that are not objects are
// skipped. Texts are copied out of the JSON, so the result does not depend on the context staying
// alive.
std::vector<FacilityMembership> facilityMemberships(const Json* platformContext) {
    std::vector<FacilityMembership> out;
    if (platformContext == nullptr || !platformContext->is_object()) return out;
    for (const Json* entry : objectEntries(*platformContext, "memberships")) {
        FacilityMembership membership;
        membership.facilityId = textOrEmpty(*entry, "facility_id");
        membership.facilityName = textOrEmpty(*entry, "facility_name");
        membership.facilityType = presentText(*entry, "facility_type");
        membership.role = textOrEmpty(*entry, "role");
        // Only a JSON true makes an owner; a text such as "true", the number 1 or a missing key
        // leaves the flag false.
        const Json* owner = findMember(*entry, "is_owner");
        membership.isOwner = owner != nullptr && owner->is_boolean() && owner->get<bool>();
        out.push_back(std::move(membership));
    }
    return out;
}

QString facilityMembershipSubtitle(const FacilityMembership& membership) {
    const QString type = membership.facilityType ? nuvra::trCode(*membership.facilityType, *membership.facilityType) : QString();
    return type + QStringLiteral(" • ") + nuvraHomeLocalizeRole(membership.role);
}

FacilitySwitcherController::FacilitySwitcherController(PlatformApiClient client, QObject* parent)
    : QObject(parent), client_(std::move(client)) {}

// Both fields are set before changed() is emitted, so a slot that reads them sees a matching pair.
// An empty optional ends the activation.
void FacilitySwitcherController::setActivating(std::optional<QString> facilityId) {
    isActivating_ = facilityId.has_value();
    activatingFacilityId_ = std::move(facilityId);
    emit changed();
}

QCoro::Task<> FacilitySwitcherController::activateFacility(QString facilityId, QString facilityName) {
    // Without an active user the call ends here: no request, no state change and no callback.
    if (!PlatformRoutingService::activeUserId()) return completedTask();
    // A second activation while one runs could store a facility other than
    // the one the server activated last.
    if (isActivating_) return completedTask();
    return runActivation(std::move(facilityId), std::move(facilityName));
}

QCoro::Task<> FacilitySwitcherController::runActivation(QString facilityId, QString facilityName) {
    // The controller may be destroyed while the coroutine is suspended. After the first co_await
    // no member is touched until this pointer has been checked.
    QPointer<FacilitySwitcherController> self(this);
    setActivating(facilityId);
    NuvraLogger::info(kFacilitySwitcherLog + QStringLiteral("Activating facility: ") + facilityName + QStringLiteral(" (id: ") +
                      facilityId + QStringLiteral(")"));
    std::optional<QString> errorKey;
    bool activated = false;
    try {
        RequestArgs args;
        args.data = Json{{"facility_id", toStdString(facilityId)}};
        auto sending = client_.request<Json>(
            EndpointDescriptor{QString::fromLatin1(kActivatePath), HttpMethod::post, true, std::nullopt}, std::move(args));
        ApiResponse<Json> response = co_await std::move(sending);
        // Status 200 alone is not enough: the body must also be an object whose status is exactly
        // ACTIVATED. A 200 answer with any other status counts as refused.
        if (response.statusCode == 200 && response.data.is_object() &&
            readString(response.data, "status") == QLatin1String("ACTIVATED")) {
            NuvraLogger::info(kFacilitySwitcherLog + QStringLiteral("Activated: ") + facilityName +
                              QStringLiteral(" — reloading context"));
            auto storing = PlatformRoutingService::setActiveFacilityId(facilityId);
            co_await std::move(storing);
            // Set only after storing has finished, so the activation callback runs with the new id
            // already stored. If storing throws, this stays false and the user gets errorNetwork
            // although the server has switched.
            activated = true;
        } else {
            NuvraLogger::warning(kFacilitySwitcherLog + QStringLiteral("Activate returned unexpected: ") +
                                 toQString(response.data.dump()));
            errorKey = QStringLiteral("facilityActivationRefused");
        }
    } catch (const std::exception& failure) {
        NuvraLogger::error(kFacilitySwitcherLog + QStringLiteral("Activation failed: ") + errorText(failure));
        errorKey = QStringLiteral("errorNetwork");
    }
    if (!self) co_return;
    // The busy state ends before the callbacks run, so a callback may start another activation
    // without being turned away by the guard.
    setActivating(std::nullopt);
    if (errorKey && onError_) onError_(*errorKey);
    if (activated && onActivated_) onActivated_();
}

}  // namespace nuvra
