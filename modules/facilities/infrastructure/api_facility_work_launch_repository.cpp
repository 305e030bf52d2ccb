/*
 * Reads and changes which applications a facility can launch. The two main reads have a second
 * source: the configuration falls back to the plain assignment list, and the available
 * applications fall back to the runtime registry, so a failed first request is only logged. The
 * changing calls have no fallback and let failures through. Answers become assignments through
 * assignmentsIn, which skips bad entries, or assignmentOf, which throws on one.
 */
#include "modules/facilities/infrastructure/api_facility_work_launch_repository.h"

#include "core/workspace/application_runtime_registry.h"
#include "modules/facilities/models/facility_json.h"
#include "platform/network/endpoints/facility_endpoints.h"

#include <QLoggingCategory>

#include <array>

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcWorkLaunch, "nuvra.facilities.work_launch")

constexpr std::array<std::string_view, 18> kPlatformCodes{"organizations",
                                                          "facilities",
                                                          "people",
                                                          "identity",
                                                          "files",
                                                          "workflow",
                                                          "forms",
                                                          "notifications",
                                                          "automation",
                                                          "reporting",
                                                          "ai",
                                                          "document_registry",
                                                          "document_management",
                                                          "assignments",
                                                          "tasks",
                                                          "enterprise_admin",
                                                          "core",
                                                          "platform"};

// A key without text reads as empty text, so the comparisons below simply do not match.
QString textMember(const Json& json, std::string_view key) { return facility_json::firstText(json, {key}).value_or(QString()); }

// One match is enough: a listed code, the base engine "platform", or the category PLATFORM or
// CORE. Code and engine must match in case, the category need not: code "x1" with category "Core"
// counts as a platform application.
bool isPlatformApplication(const Json& application) {
    const QString code = textMember(application, "code");
    for (const std::string_view platform : kPlatformCodes) {
        if (code == QLatin1String(platform.data(), qsizetype(platform.size()))) return true;
    }
    if (textMember(application, "base_engine") == u"platform") return true;
    const QString category = textMember(application, "category").toUpper();
    return category == u"PLATFORM" || category == u"CORE";
}

// The installed applications of the organization as the runtime knows them.
std::vector<FacilityAvailableApplicationDTO> registryApplications() {
    std::vector<FacilityAvailableApplicationDTO> out;
    for (const ApplicationContract& contract : ApplicationRuntimeRegistry::getAllRegisteredApplications()) {
        FacilityAvailableApplicationDTO dto;
        dto.code = contract.code;
        dto.nameAr = contract.nameAr;
        dto.nameEn = contract.nameEn;
        dto.icon = contract.icon;
        out.push_back(std::move(dto));
    }
    return out;
}

// The configuration object of an answer, or none when it has another shape.
const Json* configurationObject(const ApiResponse<Json>& response) {
    // None here makes fetchConfiguration go on to its fallback. The pointer returned otherwise
    // points into the response, which must outlive it.
    if (response.statusCode != 200 || !response.data.is_object()) return nullptr;
    const Json* inner = findMember(response.data, "data");
    // The configuration may sit under "data" or be the answer itself. Once "data" is found it is
    // the one that counts, even if it turns out not to be an object.
    const Json& config = inner != nullptr ? *inner : response.data;
    if (!config.is_object()) return nullptr;
    const Json* assigned = findMember(config, "assigned_applications");
    // A missing list is accepted and leaves the facility without assignments. Only a member of
    // another type rejects the configuration.
    if (assigned != nullptr && !assigned->is_array()) return nullptr;
    return &config;
}

}  // namespace

Json presentationUpdateBody(const FacilityPresentationUpdate& update) {
    Json body{{"reset_to_default", update.resetToDefault}};
    // A reset sends the flag alone, so names or an icon set in the same update are ignored.
    if (update.resetToDefault) return body;
    const auto put = [&body](const char* key, const std::optional<QString>& value) {
        // Only fields that are set get a key, so the body tells "not given" from "empty". With
        // just the English name "Lab" it is {"reset_to_default": false, "display_name_en": "Lab"},
        // while an empty name is sent as "".
        if (value) body[key] = toStdString(*value);
    };
    put("display_name_ar", update.displayNameAr);
    put("display_name_en", update.displayNameEn);
    put("display_name_ku", update.displayNameKu);
    put("display_name_tr", update.displayNameTr);
    put("display_icon", update.displayIcon);
    return body;
}

// Methods that map an answer use mapper_ after their wait, so the repository has to outlive the
// tasks it has started.
ApiFacilityWorkLaunchRepository::ApiFacilityWorkLaunchRepository(PlatformApiClient client, FacilityMapper mapper)
    : client_(std::move(client)), mapper_(std::move(mapper)) {}

// Entries that are not objects are left out without an error, so the result can be shorter than
// the list. Callers check that it is an array first.
std::vector<FacilityApplicationAssignmentDTO> ApiFacilityWorkLaunchRepository::assignmentsIn(const Json& list) const {
    std::vector<FacilityApplicationAssignmentDTO> out;
    for (const Json& item : list) {
        if (item.is_object()) out.push_back(mapper_.workLaunchAssignmentFromJson(item));
    }
    return out;
}

// A changing call answers with a single record, so there is nothing to skip to and a wrong shape
// has to throw.
FacilityApplicationAssignmentDTO ApiFacilityWorkLaunchRepository::assignmentOf(const Json& data) const {
    if (!data.is_object()) throw FacilityRecordError(QStringLiteral("The application assignment is not a JSON object."));
    return mapper_.workLaunchAssignmentFromJson(data);
}

QCoro::Task<FacilityWorkLaunchConfigDTO> ApiFacilityWorkLaunchRepository::fetchConfiguration(QString facilityId) const {
    // Built field by field: a braced list around co_await results is miscompiled by some compilers.
    FacilityWorkLaunchConfigDTO read;
    // The id asked for stands unless the configuration names one itself.
    read.facilityId = facilityId;
    // Records whether the configuration was usable. The fallback has to wait until after the try
    // block, because C++ does not allow co_await inside a catch handler.
    bool direct = false;
    try {
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(FacilityEndpoints::workLaunchConfig(facilityId));
        const ApiResponse<Json> response = co_await std::move(requesting);
        if (const Json* config = configurationObject(response)) {
            if (const auto id = facility_json::firstText(*config, {"facility_id"})) read.facilityId = *id;
            if (const Json* assigned = findMember(*config, "assigned_applications")) read.assignments = assignmentsIn(*assigned);
            direct = true;
        }
    } catch (const std::exception& error) {
        qCInfo(lcWorkLaunch) << "The work-launch configuration could not be read; reading the assignments:" << error.what();
    }
    // Reached after an exception as well as after an answer of the wrong shape. An exception from
    // this second request is not caught and reaches the caller.
    if (!direct) {
        auto listing = fetchAssignments(facilityId);
        read.assignments = co_await std::move(listing);
    }
    co_return read;
}

QCoro::Task<std::vector<FacilityApplicationAssignmentDTO>> ApiFacilityWorkLaunchRepository::fetchAssignments(
    QString facilityId) const {
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityEndpoints::workLaunchAssignments(facilityId));
    const ApiResponse<Json> response = co_await std::move(requesting);
    // Another status or shape gives an empty list, which the caller cannot tell from a facility
    // without assignments. Only exceptions show as failures.
    if (response.statusCode != 200 || !response.data.is_array()) co_return std::vector<FacilityApplicationAssignmentDTO>{};
    co_return assignmentsIn(response.data);
}

// The organization's list is used without its platform applications. An exception, another status
// or a malformed list leads to the registered applications instead, so the failure of the request
// does not reach the caller.
QCoro::Task<std::vector<FacilityAvailableApplicationDTO>> ApiFacilityWorkLaunchRepository::fetchAvailableApplications() const {
    try {
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(EndpointDescriptor{QStringLiteral("/api/v1/organizations/applications/")});
        const ApiResponse<Json> response = co_await std::move(requesting);
        const Json* results = response.data.is_object() ? findMember(response.data, "results") : nullptr;
        if (response.statusCode == 200 && results != nullptr && results->is_array()) {
            std::vector<FacilityAvailableApplicationDTO> out;
            // One entry that is not an object discards the whole list, including the entries
            // already read, and the registry is used.
            bool wellFormed = true;
            for (const Json& item : *results) {
                if (!item.is_object()) {
                    wellFormed = false;
                    break;
                }
                if (!isPlatformApplication(item)) out.push_back(FacilityAvailableApplicationDTO::fromJson(item));
            }
            // A well-formed list counts even when nothing is left of it. If it holds only
            // "facilities" and "tasks", the result is empty and the registry is not asked.
            if (wellFormed) co_return out;
        }
    } catch (const std::exception& error) {
        qCInfo(lcWorkLaunch) << "The organization's applications could not be read; using the registered ones:" << error.what();
    }
    co_return registryApplications();
}

QCoro::Task<FacilityApplicationAssignmentDTO> ApiFacilityWorkLaunchRepository::assignApplication(QString facilityId,
                                                                                                 QString applicationCode) const {
    PlatformApiClient api = client_;
    RequestArgs args;
    args.data = Json{{"application_code", toStdString(applicationCode)}};
    auto requesting = api.request<Json>(FacilityEndpoints::assignApplication(facilityId), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    // The assignment comes from the answer, not from the arguments, so callers see what the back
    // end reports.
    co_return assignmentOf(response.data);
}

QCoro::Task<> ApiFacilityWorkLaunchRepository::removeApplication(QString facilityId, QString applicationCode) const {
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityEndpoints::deleteApplicationAssignment(facilityId, applicationCode));
    // The answer is dropped. Waiting for it still matters, as a failed request throws from here.
    co_await std::move(requesting);
}

QCoro::Task<FacilityApplicationAssignmentDTO> ApiFacilityWorkLaunchRepository::updateApplicationEnabled(QString facilityId,
                                                                                                        QString applicationCode,
                                                                                                        bool enabled) const {
    PlatformApiClient api = client_;
    RequestArgs args;
    // Only the flag is sent. The presentation goes to the same endpoint through
    // updateApplicationPresentation, with a body of its own.
    args.data = Json{{"is_enabled", enabled}};
    auto requesting =
        api.request<Json>(FacilityEndpoints::updateApplicationAssignment(facilityId, applicationCode), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    co_return assignmentOf(response.data);
}

QCoro::Task<FacilityApplicationAssignmentDTO> ApiFacilityWorkLaunchRepository::updateApplicationPresentation(
    FacilityPresentationUpdate update) const {
    PlatformApiClient api = client_;
    RequestArgs args;
    args.data = presentationUpdateBody(update);
    // The facility and the application are named by the path alone, since presentationUpdateBody
    // does not write them.
    auto requesting = api.request<Json>(FacilityEndpoints::updateApplicationAssignment(update.facilityId, update.applicationCode),
                                        std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    // The record may be wrapped in "data" or be the answer itself. The pointer refers into the
    // response, which stays alive until assignmentOf has read it.
    const Json* wrapped = response.data.is_object() ? findMember(response.data, "data") : nullptr;
    co_return assignmentOf(wrapped != nullptr ? *wrapped : response.data);
}

}  // namespace nuvra
