/*
 * Declares the plain value records for laboratory requests and what hangs on them: subjects,
 * items, lookup rows, external parties and print data. Each record is built by its static
 * fromJson, and those that are also sent have a toJson. The member initializers matter beyond
 * construction, because a key missing from the JSON leaves them in place for many fields. Some
 * members are read but never written, so a written request does not hold everything that was read.
 */
#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Readers throw LabRecordReadError when a list key holds no list of objects,
// or a lookup count is no number.

struct SubjectReferenceDTO {
    // Empty by default; the SPECIMEN fallback applies only when a request gives its subject as
    // flat keys.
    QString subjectType;
    QString subjectId;
    std::optional<QString> resolverCapability;
    // Starts as an object, so a subject without metadata is written with {} and not null.
    Json metadata = Json::object();

    static SubjectReferenceDTO fromJson(const Json& json);
    Json toJson() const;
};

// One requested test within a request. After fromJson, a non-empty uuid and the id are equal; code
// that sets the members directly has to keep that itself.
struct LabRequestItemDTO {
    std::optional<QString> uuid;
    QString id;
    QString requestId;
    std::optional<QString> testVersionUuid;
    std::optional<QString> testPanelId;
    std::optional<QString> testNameAr;
    std::optional<QString> testNameEn;
    std::optional<QString> laboratoryTestCode;
    QString priority = QStringLiteral("ROUTINE");
    // Also the result when the wire text is not a number, so 1 can mean either one sample or an
    // unreadable count.
    qint64 expectedSamplesCount = 1;
    std::optional<QString> notes;

    static LabRequestItemDTO fromJson(const Json& json);
    Json toJson() const;
    // The uuid if it is set and not empty, else the id.
    QString itemUuid() const;
};

// The whole request as exchanged with other code. It owns copies of its nested records, so it can
// be copied or changed without affecting the JSON it came from.
struct LaboratoryRequestDTO {
    QString id;
    QString requestNumber;
    QString tenantId;
    QString facilityId;
    std::optional<QString> facilityName;
    std::optional<QString> facilityCode;
    std::optional<QString> facilityLogoUrl;
    std::optional<QString> facilityLogoBase64;
    std::optional<QString> providerOrganizationId;
    std::optional<QString> customerOrganizationUuid;
    std::optional<QString> customerFacilityUuid;
    QString customerOrganizationName;
    std::optional<QString> customerFacilityName;
    std::optional<QString> customerContactName;
    std::optional<QString> customerContactPhone;
    std::optional<QString> customerContactEmail;
    // Both requester members are filled by fromJson but left out by toJson.
    std::optional<QString> requesterUserId;
    std::optional<QString> requesterUserName;
    QString sourceApplication = QStringLiteral("external");
    std::optional<QString> sourceProjectUuid;
    QString projectName;
    std::optional<QString> projectNumber;
    std::optional<QString> projectAddress;
    std::optional<QString> projectComponent;
    std::optional<QString> projectPartCode;
    std::optional<QString> incomingReferenceNumber;
    std::optional<QString> incomingReferenceDate;
    std::optional<QString> incomingLetterAttachmentUuid;
    QString specializationSnapshot = QStringLiteral("engineering");
    std::optional<QString> dynamicFormSubmissionUuid;
    Json dynamicFormData = Json::object();
    std::optional<QString> workflowInstanceUuid;
    QString sampleDeliveryMode = QStringLiteral("CUSTOMER_DELIVERY");
    std::vector<CollectionVisitRequestDTO> collectionVisits;
    std::vector<SampleCollectionTaskDTO> collectionTasks;
    SubjectReferenceDTO subject;
    std::vector<LabRequestItemDTO> items;
    std::vector<LaboratoryTestDTO> tests;
    // Raw objects, because no record type describes them here; lost when a request is written and
    // read again.
    std::vector<Json> attachments;
    // One member behind two wire keys, "intake_status" and "status".
    QString intakeStatus = QStringLiteral("PENDING_APPROVAL");
    QString processingStatus = QStringLiteral("NOT_RECEIVED");
    QString createdAt;

    static LaboratoryRequestDTO fromJson(const Json& json);
    Json toJson() const;
};

// A compact row for finding a request, comparable and hashable, so it can serve as a key in Qt
// hash containers.
struct LaboratoryRequestLookupDTO {
    QString requestUuid;
    QString requestNumber;
    QString projectDisplayName;
    QString organizationDisplayName;
    qint64 testsCount = 0;
    // Starts at 1 while the other counts start at 0, so a row without this key reads as expecting
    // one sample.
    qint64 expectedSamplesCount = 1;
    qint64 receivedSamplesCount = 0;
    qint64 remainingSamplesCount = 0;
    bool canReceiveSample = false;
    QStringList testCodes;

    static LaboratoryRequestLookupDTO fromJson(const Json& json);
    Json toJson() const;
    // Compares member by member, so a new member joins automatically; qHash lists its members by
    // hand and may leave one out, but must not use anything that equality ignores.
    bool operator==(const LaboratoryRequestLookupDTO&) const = default;
};

// Has to stay in the namespace of the row type, where Qt's containers find it by argument lookup.
size_t qHash(const LaboratoryRequestLookupDTO& row, size_t seed = 0);

struct LabExternalPartyDTO {
    QString uuid;
    QString name;

    static LabExternalPartyDTO fromJson(const Json& json);
};

struct LabRequestPrintData {
    // Empty when the JSON has no identity object.
    QString token;
    std::vector<LabSampleDTO> samples;

    static LabRequestPrintData fromJson(const Json& json);
};

}  // namespace nuvra::lab
