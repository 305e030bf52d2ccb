/*
 * Loads the home projection and launches application assignments, keeping the state the screen
 * draws from. Loads may overlap and are told apart by a generation number, while launches are held
 * to one at a time by a flag. A launch posts the request, resolves the answer, stores the
 * facility, drops the cached work list and then awaits the launched callback. Both coroutines
 * check that the controller still exists before using its members after a suspension.
 */
#include "platform/onboarding/model/home_launcher_controller.h"

#include "platform/common/error_text.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/onboarding/model/home_json.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/my_work/my_work_controller.h"

#include <QPointer>

namespace nuvra {

namespace {

const QString kHomeLauncherLog = QStringLiteral("[HOME_LAUNCHER] ");

// Gives the avatar address for the log line, or "-" when a level is missing or the address is
// blank.
QString avatarForLog(const Json& projection) {
    if (const Json* user = objectMember(projection, "user")) {
        if (const Json* avatar = objectMember(*user, "avatarPresentation")) {
            const QString url = textOrEmpty(*avatar, "url").trimmed();
            if (!url.isEmpty()) return url;
        }
    }
    return QStringLiteral("-");
}

}  // namespace

HomeLauncherController::HomeLauncherController(PlatformApiClient client, QObject* parent)
    : QObject(parent), client_(std::move(client)) {}

QCoro::Task<> HomeLauncherController::loadProjection() {
    QPointer<HomeLauncherController> self(this);
    // Numbers this load. If a second load starts while the first waits, the counter goes from 1 to
    // 2, and the first sees 1 != 2 on resuming and stops.
    const quint64 generation = ++loadGeneration_;
    const QString base = client_.config().baseUrl();
    // On its way before the loading state is drawn: the server answers while the screen renders.
    auto requesting =
        client_.request<Json>(EndpointDescriptor{QString::fromLatin1(kProjectionPath), HttpMethod::get, true, std::nullopt});
    isLoading_ = true;
    emit changed();
    try {
        ApiResponse<Json> response = co_await std::move(requesting);
        // The pointer must be tested first, since loadGeneration_ is a member. An outdated load
        // also leaves isLoading_ alone, because the newer load still needs it.
        if (!self || generation != loadGeneration_) co_return;
        isLoading_ = false;
        // Any other answer ends the loading state but keeps the earlier projection.
        if (response.statusCode == 200 && response.data.is_object()) {
            projection_ = std::move(response.data);
            NuvraLogger::info(kHomeLauncherLog + QStringLiteral("Loaded server projection successfully (schema: ") +
                              textOrEmpty(*projection_, "schema_version") + QStringLiteral("); avatar: ") +
                              avatarForLog(*projection_) + QStringLiteral(", base: ") + base);
        }
        emit changed();
    } catch (const std::exception& failure) {
        NuvraLogger::warning(kHomeLauncherLog +
                             QStringLiteral("Failed to load server projection, falling back to platformContext: ") +
                             errorText(failure));
        if (!self || generation != loadGeneration_) co_return;
        isLoading_ = false;
        emit changed();
    }
}

// Flag and id change before the signal, so slots never see one without the other.
void HomeLauncherController::setLaunching(std::optional<QString> assignmentId) {
    isLaunching_ = assignmentId.has_value();
    launchingAssignmentId_ = std::move(assignmentId);
    emit changed();
}

// The guard runs before the coroutine starts, so an ignored call costs no frame.
QCoro::Task<> HomeLauncherController::launchApplication(HomeLaunchRequest request) {
    if (isLaunching_) return completedTask();
    return runLaunch(std::move(request));
}

QCoro::Task<> HomeLauncherController::runLaunch(HomeLaunchRequest request) {
    QPointer<HomeLauncherController> self(this);
    // Runs before the first suspension, so a second launchApplication call already finds the flag
    // set.
    setLaunching(request.assignmentId);
    NuvraLogger::info(kHomeLauncherLog + QStringLiteral("Launching app assignment: ") + request.assignmentId +
                      QStringLiteral(" for facility: ") + request.facilityId + QStringLiteral(" in org: ") +
                      request.organizationId);
    std::optional<QString> errorKey;
    try {
        RequestArgs args;
        args.data = Json{{"organization_id", toStdString(request.organizationId)},
                         {"facility_id", toStdString(request.facilityId)},
                         {"application_assignment_id", toStdString(request.assignmentId)}};
        auto sending = client_.request<Json>(
            EndpointDescriptor{QString::fromLatin1(kLaunchPath), HttpMethod::post, true, std::nullopt}, std::move(args));
        ApiResponse<Json> response = co_await std::move(sending);
        // Stops before the facility is stored: an answer that arrives after the screen is gone
        // must not change the active facility.
        if (!self) co_return;
        const std::optional<HomeLaunchTarget> target = resolveLaunchAnswer(response.statusCode, response.data, request);
        if (!target) {
            errorKey = QStringLiteral("errorLaunchGeneric");
        } else {
            NuvraLogger::info(kHomeLauncherLog + QStringLiteral("Launch succeeded — resolved workspaceRoute: ") +
                              target->workspaceRoute + QStringLiteral(" (org: ") + target->organizationId +
                              QStringLiteral(", facility: ") + target->facilityId + QStringLiteral(", app: ") +
                              target->applicationCode.value_or(QStringLiteral("null")) + QStringLiteral(")"));
            auto storing = PlatformRoutingService::setActiveFacilityId(target->facilityId);
            co_await std::move(storing);
            // Comes after the new facility is stored and before the launched callback, so whatever
            // that callback opens does not meet entries cached earlier.
            MyWorkController::invalidateCache();
            // Storing was another suspension, so the controller is checked again. The facility
            // stays stored even if it is gone by now.
            if (self && onLaunched_) {
                auto launched =
                    onLaunched_(target->workspaceRoute, target->organizationId, target->facilityId, target->applicationCode);
                // The launch counts as running until this task ends. An exception from it is
                // handled below like a failed request.
                co_await std::move(launched);
            }
        }
    } catch (const std::exception& failure) {
        NuvraLogger::error(kHomeLauncherLog + QStringLiteral("Launch failed: ") + errorText(failure));
        // std::current_exception() is valid only inside a handler, so the key is worked out here
        // and reported after the try block.
        errorKey = launchErrorKey(std::current_exception());
    } catch (...) {
        NuvraLogger::error(kHomeLauncherLog + QStringLiteral("Launch failed: unknown error"));
        errorKey = launchErrorKey(std::current_exception());
    }
    if (!self) co_return;
    if (errorKey && onError_) onError_(*errorKey);
    // Cleared after the error callback, so a launch started from within that callback is still
    // ignored.
    setLaunching(std::nullopt);
}

}  // namespace nuvra
