/*
 * Loads the facilities, the applications and one facility's configuration, and sends changes to
 * that facility's applications. initialize() runs the three loads one after another, while the
 * change methods wrap one service call each and hand it to runOperation(), which rereads the
 * configuration afterwards. Results and errors land in members that views read after changed().
 * Each coroutine that resumes into the object holds a QPointer to it and returns without touching
 * a member when the object was deleted during a wait. The counts are computed from the stored
 * configuration on demand.
 */
#include "modules/facilities/presentation/facility_work_launch_controller.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "platform/common/error_text.h"

#include <QPointer>

#include <algorithm>

namespace nuvra::facilities {

namespace {

// A facility id that cannot name a facility in a path is no selection.
std::optional<QString> usableFacilityId(const std::optional<QString>& id) {
    // "." and ".." are relative path segments, so in a URL path they would step to another
    // resource instead of naming a facility.
    if (!id || id->isEmpty() || *id == u"." || *id == u"..") return std::nullopt;
    return id;
}

// The module's facility service, copied into the frame so that a request in
// flight outlives a reset of the facade.
QCoro::Task<RegistryResult<FacilityDTO>> loadThroughFacade(FacilityFilter filter) {
    const FacilityService service = FacilitiesFacade::instance().facilityService();
    auto loading = service.load(std::move(filter));
    co_return co_await std::move(loading);
}

}  // namespace

FacilityWorkLaunchController::FacilityWorkLaunchController(FacilityWorkLaunchService service, FacilityLoader loadFacilities,
                                                           QObject* parent)
    : QObject(parent), service_(std::move(service)), facilityLoader_(std::move(loadFacilities)) {
    // An empty std::function would throw std::bad_function_call when called, so the default is put
    // in here once.
    if (!facilityLoader_) {
        facilityLoader_ = loadThroughFacade;
    }
}

void FacilityWorkLaunchController::fail(const std::exception_ptr& error) { errorMessage_ = errorText(error); }

QCoro::Task<> FacilityWorkLaunchController::initialize(std::optional<QString> facilityId) {
    QPointer<FacilityWorkLaunchController> self(this);
    // Worked out before the first wait; an unusable id becomes nullopt, and the run then ends
    // after the applications.
    const std::optional<QString> wanted = usableFacilityId(facilityId);
    auto loadingFacilities = loadFacilities();
    co_await std::move(loadingFacilities);
    if (!self) co_return;
    auto loadingApplications = loadApplications();
    co_await std::move(loadingApplications);
    if (!self || !wanted) co_return;
    // When this id is already selected, selectFacility() returns at once, so a repeated
    // initialize() does not read the configuration again.
    auto selecting = selectFacility(*wanted);
    co_await std::move(selecting);
}

QCoro::Task<> FacilityWorkLaunchController::loadFacilities() {
    QPointer<FacilityWorkLaunchController> self(this);
    isLoadingFacilities_ = true;
    emit changed();
    FacilityFilter filter = FacilityFilter::firstPage(100);
    filter.mode = RegistryMode::global;
    try {
        const FacilityLoader loader = facilityLoader_;  // kept in the frame past this controller
        auto loading = loader(filter);
        const RegistryResult<FacilityDTO> result = co_await std::move(loading);
        if (!self) co_return;
        // An empty answer leaves the earlier list in place, as a failed read does.
        if (!result.items.empty()) {
            facilities_.clear();
            for (const FacilityDTO& facility : result.items) facilities_.push_back({facility.id, facility.shownName()});
        }
    } catch (...) {
        if (!self) co_return;
        fail(std::current_exception());
    }
    // A selection that is not in the list moves to the first facility, or to none when the list is
    // empty. With nothing selected yet the step is skipped.
    if (selectedFacilityId_ && std::none_of(facilities_.begin(), facilities_.end(),
                                            [&](const FacilityWorkLaunchItemDTO& f) { return f.id == *selectedFacilityId_; })) {
        selectedFacilityId_ = facilities_.empty() ? std::nullopt : std::optional(facilities_.front().id);
    }
    isLoadingFacilities_ = false;
    emit changed();
}

QCoro::Task<> FacilityWorkLaunchController::loadApplications() {
    QPointer<FacilityWorkLaunchController> self(this);
    emit changed();
    try {
        const FacilityWorkLaunchService service = service_;  // kept in the frame past this controller
        auto reading = service.getAvailableApplications();
        std::vector<FacilityAvailableApplicationDTO> applications = co_await std::move(reading);
        if (!self) co_return;
        availableApplications_ = std::move(applications);
        errorMessage_.reset();
    } catch (...) {
        if (!self) co_return;
        fail(std::current_exception());
    }
    emit changed();
}

QCoro::Task<> FacilityWorkLaunchController::selectFacility(QString facilityId) {
    if (selectedFacilityId_ == facilityId) co_return;
    selectedFacilityId_ = facilityId;
    // Cleared before the first changed(), so that it does not show the previous facility's
    // assignments under the new id.
    config_.reset();
    errorMessage_.reset();
    emit changed();
    auto loading = loadConfig(facilityId);
    co_await std::move(loading);
}

QCoro::Task<> FacilityWorkLaunchController::loadConfig(QString facilityId) {
    QPointer<FacilityWorkLaunchController> self(this);
    ++configLoads_;
    isLoadingConfig_ = true;
    emit changed();
    // An answer for a facility no longer selected is dropped.
    try {
        const FacilityWorkLaunchService service = service_;  // kept in the frame past this controller
        auto reading = service.getConfiguration(facilityId);
        FacilityWorkLaunchConfigDTO read = co_await std::move(reading);
        if (!self) co_return;
        if (selectedFacilityId_ == facilityId) {
            config_ = std::move(read);
            errorMessage_.reset();
        }
    } catch (...) {
        if (!self) co_return;
        if (selectedFacilityId_ == facilityId) fail(std::current_exception());
    }
    // Counts down because reads can overlap: with A and B in flight the count is 2, the first to
    // finish leaves 1 and the flag stays true, and the second brings it to 0.
    isLoadingConfig_ = --configLoads_ > 0;
    emit changed();
}

QCoro::Task<> FacilityWorkLaunchController::runOperation(Operation operation) {
    if (!selectedFacilityId_) co_return;
    QPointer<FacilityWorkLaunchController> self(this);
    // The id is fixed here, so the change and the reread go to this facility even when the
    // selection moves during a wait.
    const QString facilityId = *selectedFacilityId_;
    isBusy_ = true;
    errorMessage_.reset();
    emit changed();
    try {
        const FacilityWorkLaunchService service = service_;  // kept in the frame past this controller
        // The stored lambda is a coroutine whose captures live in the closure, so the closure has
        // to stay in this frame until the task it started has finished.
        const Operation run = std::move(operation);
        auto running = run(service, facilityId);
        co_await std::move(running);
        // A change that throws skips this read, which leaves config_ as it was.
        auto reading = service.getConfiguration(facilityId);
        FacilityWorkLaunchConfigDTO read = co_await std::move(reading);
        if (!self) co_return;
        if (selectedFacilityId_ == facilityId) config_ = std::move(read);
    } catch (...) {
        if (!self) co_return;
        fail(std::current_exception());
    }
    isBusy_ = false;
    emit changed();
}

QCoro::Task<> FacilityWorkLaunchController::assignApplication(QString applicationCode) {
    // The code is captured by value because this method returns the task at once, possibly before
    // the lambda's call has finished.
    return runOperation([applicationCode](const FacilityWorkLaunchService& service, QString facilityId) -> QCoro::Task<> {
        co_await service.assignApplication(std::move(facilityId), applicationCode);
    });
}

QCoro::Task<> FacilityWorkLaunchController::toggleEnabled(QString applicationCode, bool enabled) {
    return runOperation(
        [applicationCode, enabled](const FacilityWorkLaunchService& service, QString facilityId) -> QCoro::Task<> {
            co_await service.updateApplicationEnabled(std::move(facilityId), applicationCode, enabled);
        });
}

QCoro::Task<> FacilityWorkLaunchController::removeApplication(QString applicationCode) {
    return runOperation([applicationCode](const FacilityWorkLaunchService& service, QString facilityId) -> QCoro::Task<> {
        co_await service.removeApplication(std::move(facilityId), applicationCode);
    });
}

FacilityPresentationUpdate presentationUpdateFor(QString facilityId, QString applicationCode, const PresentationChoice& choice) {
    // Designated initializers have to follow the order in which FacilityPresentationUpdate
    // declares its members.
    return {.facilityId = std::move(facilityId),
            .applicationCode = std::move(applicationCode),
            .displayNameAr = choice.displayNameAr,
            .displayNameEn = choice.displayNameEn,
            .displayNameKu = choice.displayNameKu,
            .displayNameTr = choice.displayNameTr,
            .displayIcon = choice.displayIcon,
            .resetToDefault = choice.resetToDefault};
}

QCoro::Task<> FacilityWorkLaunchController::updateApplicationPresentation(QString applicationCode, PresentationChoice choice) {
    return runOperation([applicationCode, choice](const FacilityWorkLaunchService& service, QString facilityId) -> QCoro::Task<> {
        co_await service.updateApplicationPresentation(presentationUpdateFor(std::move(facilityId), applicationCode, choice));
    });
}

QHash<QString, FacilityApplicationAssignmentDTO> FacilityWorkLaunchController::assignmentMap() const {
    QHash<QString, FacilityApplicationAssignmentDTO> map;
    if (config_) {
        for (const FacilityApplicationAssignmentDTO& a : config_->assignments) map.insert(a.applicationCode, a);
    }
    return map;
}

// Counts list entries, not distinct codes: two assignments of one code count as 2 here but fill
// one entry in assignmentMap().
int FacilityWorkLaunchController::assignedCount() const { return config_ ? int(config_->assignments.size()) : 0; }

int FacilityWorkLaunchController::enabledCount() const {
    if (!config_) return 0;
    return int(std::count_if(config_->assignments.begin(), config_->assignments.end(),
                             [](const FacilityApplicationAssignmentDTO& a) { return a.isEnabled; }));
}

int FacilityWorkLaunchController::unassignedCount() const {
    const QHash<QString, FacilityApplicationAssignmentDTO> map = assignmentMap();
    // Goes through the available applications, so assignments of other codes do not lower the
    // result: 5 applications and 4 assignments, of which 1 is for one of the 5, give 4. Without a
    // configuration every application counts.
    return int(std::count_if(availableApplications_.begin(), availableApplications_.end(),
                             [&](const FacilityAvailableApplicationDTO& app) { return !map.contains(app.code); }));
}

}  // namespace nuvra::facilities
