/*
 * Turns the choice between the two intakes into the pieces a host runs. The alternative held by
 * the context variant decides which controller is built, whether there is a request lookup, which
 * title key is used and whether a task number exists. The option lists do not depend on it and are
 * made before the branch.
 */
#include "modules/laboratory/presentation/intake/lab_sample_intake_context.h"

#include "modules/laboratory/lookup/lab_request_lookup_provider.h"
#include "modules/laboratory/presentation/intake/direct_sample_intake_controller.h"
#include "modules/laboratory/presentation/intake/field_reception_intake_controller.h"
#include "platform/design_system/components/tables/table_layout_store.h"

#include <stdexcept>

namespace nuvra::lab {

namespace {

// The option lists live in the preference store the whole process shares.
std::unique_ptr<LabFacilityOptionsService> optionsService() {
    // The service gets a callable instead of the store, so the store is fetched when the service
    // asks for it. The raw pointer passes no ownership.
    return std::make_unique<LabFacilityOptionsService>(
        []() -> QCoro::Task<PreferenceStore*> { co_return design::SharedPrefsTableLayoutStore::preferenceStore().get(); });
}

}  // namespace

LabSampleIntakeParts LabSampleIntakeParts::make(const LabSampleIntakeContext& context, const LabSampleIntakeIds& ids,
                                                std::shared_ptr<ILabSampleRepository> samples,
                                                std::shared_ptr<ILabRequestRepository> requests) {
    LabSampleIntakeParts parts;
    parts.options = optionsService();
    // Field reception returns early: requestLookup stays null and `requests` is not read, so it
    // may be null here.
    if (const auto* field = std::get_if<FieldReceptionIntakeContext>(&context)) {
        parts.controller = std::make_unique<FieldReceptionIntakeController>(ids.facilityId, std::move(samples), field->task,
                                                                            ids.tenantId, ids.userId);
        return parts;
    }
    // Checked before the controller is built, so a missing repository shows up here and not at its
    // first use.
    if (!requests) throw std::logic_error("a direct intake needs a request repository");
    parts.controller = std::make_unique<DirectSampleIntakeController>(ids.facilityId,
                                                                      std::get<DirectSampleIntakeContext>(context).initialRequest,
                                                                      std::move(requests), std::move(samples), ids.tenantId);
    // The lookup gets a repository of its own; `requests` was moved into the controller above and
    // is empty by now.
    parts.requestLookup = std::make_shared<LabRequestLookupProvider>(ApiLabRequestRepository(), ids.tenantId, ids.facilityId);
    return parts;
}

QString labSampleIntakeTitleKey(const LabSampleIntakeContext& context) {
    return std::holds_alternative<FieldReceptionIntakeContext>(context) ? QStringLiteral("title_field_collection_intake")
                                                                        : QStringLiteral("title_register_new_sample");
}

// None for a direct intake, which LabIntakeTopBar takes as no chip.
std::optional<QString> labSampleIntakeTaskNumber(const LabSampleIntakeContext& context) {
    if (const auto* field = std::get_if<FieldReceptionIntakeContext>(&context)) return field->task.taskNumber;
    return std::nullopt;
}

}  // namespace nuvra::lab
