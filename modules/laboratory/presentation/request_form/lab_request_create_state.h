#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/contracts/requests/lab_request_repository.h"
#include "modules/laboratory/lookup/requester_party_item.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_types.h"
#include "platform/identity/runtime_context.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace nuvra::lab {

// What the form is opened with; fixed for its life.
struct LabRequestCreateInputs {
    QString tenantId;
    QString userId;
    QString facilityId;
    std::optional<LaboratoryRequestDTO> request;
};

// Everything the form holds. The text fields are plain texts here; the
// widgets write their edits back and are set from it.
struct LabRequestCreateScreenState {
    LabRequestCreateInputs inputs;
    QString clientRequestId;

    RequesterType requesterType = RequesterType::registeredOrg;
    QString requesterName;
    std::optional<QString> customerOrganizationUuid;
    std::optional<QString> customerFacilityUuid;
    std::optional<QString> customerFacilityName;
    QString projectName;
    QString projectPartCode;

    SampleDeliveryMode deliveryMode = SampleDeliveryMode::customerDelivery;
    std::optional<QDate> preferredVisitDate;
    TimeSlot timeSlot = TimeSlot::morning;
    QString siteAddress;
    QString contactName;
    QString contactPhone;
    QString accessNotes;

    std::vector<LabTestVersionDTO> catalog;
    std::map<QString, LabTestVersionDTO> catalogByUuid;
    bool catalogLoading = false;
    std::optional<QString> catalogError;
    std::optional<LabTestVersionDTO> selectedTestVersion;
    LabPriority::Value currentPriority = LabPriority::routine;
    qint64 currentCount = 1;
    QString currentItemNotes;
    std::vector<LabRequestDraftItem> items;

    std::vector<Json> attachments;
    bool saving = false;
    bool savingDraft = false;
    std::optional<QString> errorMessage;

    bool isEditMode() const { return inputs.request.has_value(); }

    // The form's own id unless it is a placeholder, else the runtime
    // context's, else the edited request's, else the given text.
    QString effectiveTenantId(const std::optional<RuntimeContext>& context) const;
    QString effectiveFacilityId(const std::optional<RuntimeContext>& context) const;
    QString effectiveUserId(const std::optional<RuntimeContext>& context) const;

    // The party the registered lookup shows; none for an external requester.
    std::optional<RequesterPartyItem> registeredParty() const;
};

// A new form: create-mode values, or the edited request's.
LabRequestCreateScreenState openRequestForm(LabRequestCreateInputs inputs, const std::optional<RuntimeContext>& context,
                                            qint64 nowMicros);

// "<micros>-<user>-<facility>".
QString makeClientRequestId(qint64 nowMicros, const QString& userId, const QString& facilityId);

// The edit fill's time slot: afternoon when the visit's code names it.
TimeSlot timeSlotFromCode(const std::optional<QString>& code);

}  // namespace nuvra::lab
