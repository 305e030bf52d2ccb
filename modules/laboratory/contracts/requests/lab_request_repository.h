/*
 * Declares the interface through which laboratory requests are listed, saved, decided on and
 * deleted, with the input structs its calls take. The calls are asynchronous and return QCoro
 * tasks, so a result or an exception reaches the caller at co_await. The tenant ID is passed to
 * each call instead of being held by the interface, while the facility ID travels as an argument
 * or inside the input struct where a call takes one.
 */
#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QCoro/QCoroTask>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// What the request form saves; the create body carries the fixed values,
// the update only what the form edits.
struct LabHybridRequestInput {
    QString facilityId;
    // The customer's UUIDs may be absent, but the organization name is a plain string and has no
    // separate state for "not given".
    std::optional<QString> customerOrganizationUuid;
    std::optional<QString> customerFacilityUuid;
    QString customerOrganizationName;
    std::optional<QString> customerFacilityName;
    QString projectName;
    std::optional<QString> projectPartCode;
    // Starts as an empty object, because a default-constructed Json would be null.
    Json dynamicFormData = Json::object();
    QStringList attachmentUuids;
    // labIsCustomerDeliveryMode accepts this default and labIsFieldCollectionMode does not.
    QString sampleDeliveryMode = QStringLiteral("CUSTOMER_DELIVERY");
    // nullopt means that no visit was given, which differs from a Json null or an empty object.
    std::optional<Json> collectionVisit;
    QString intakeStatus;
    std::vector<Json> items;
};

// One struct serves both decisions, and the type alone does not tie a reason, notes or reference
// to either of them.
struct LabIntakeDecisionInput {
    QString requestId;
    QString facilityId;
    QString decision;  // "APPROVED" or "REJECTED"
    std::optional<QString> reasonCode;
    std::optional<QString> notes;
    std::optional<QString> incomingReferenceNumber;
    std::optional<QString> incomingReferenceDate;
};

struct LabWorkbenchQuery {
    QString facilityId;
    std::optional<QString> search;
    // The two bounds are independent, so a range may be open at either end. They are plain text,
    // so the type fixes no date format.
    std::optional<QString> dateFrom;
    std::optional<QString> dateTo;
};

// Every failure arrives as a LabDomainException subtype.
class ILabRequestRepository {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~ILabRequestRepository() = default;

    // Arguments are taken by value because a coroutine may resume after the caller's own objects
    // are gone, when a reference would dangle.
    virtual QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchLaboratoryRequests(QString facilityId,
                                                                                   std::optional<QString> search,
                                                                                   QString tenantId) = 0;
    // The search text is mandatory here, unlike in the list call above, and the result holds
    // lookup records instead of full requests.
    virtual QCoro::Task<std::vector<LaboratoryRequestLookupDTO>> lookupRequests(QString facilityId, QString search,
                                                                                QString tenantId) = 0;
    virtual QCoro::Task<LaboratoryRequestDTO> fetchLaboratoryRequestDetail(QString facilityId, QString requestId,
                                                                           QString tenantId) = 0;
    // Takes no facility, unlike the other calls that list requests.
    virtual QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchMyRequests(QString tenantId) = 0;
    virtual QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchProviderWorkbenchRequests(LabWorkbenchQuery query,
                                                                                          QString tenantId) = 0;
    virtual QCoro::Task<std::vector<LabExternalPartyDTO>> searchExternalParties(QString facilityId, QString search,
                                                                                QString tenantId) = 0;
    virtual QCoro::Task<LaboratoryRequestDTO> createHybridRequest(LabHybridRequestInput input, QString tenantId) = 0;
    // The request ID is a separate argument because the input struct has no field for it, which
    // lets create and update share that struct.
    virtual QCoro::Task<LaboratoryRequestDTO> updateHybridRequest(QString requestId, LabHybridRequestInput input,
                                                                  QString tenantId) = 0;
    // One metadata map per description, in order; stops at the first failed upload.
    virtual QCoro::Task<std::vector<Json>> persistRequestAttachments(std::vector<Json> attachments, QString facilityId,
                                                                     QString tenantId) = 0;
    virtual QCoro::Task<LaboratoryRequestDTO> providerIntakeDecision(LabIntakeDecisionInput input, QString tenantId) = 0;
    // Yields no value; success is the task finishing without an exception.
    virtual QCoro::Task<void> deleteRequest(QString facilityId, QString requestId, QString tenantId) = 0;
    virtual QCoro::Task<LabRequestPrintData> fetchPrintData(QString facilityId, QString requestId, QString tenantId) = 0;
};

}  // namespace nuvra::lab
