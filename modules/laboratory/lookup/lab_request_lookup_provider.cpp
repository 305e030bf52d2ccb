#include "modules/laboratory/lookup/lab_request_lookup_provider.h"

namespace nuvra::lab {

LabRequestLookupProvider::LabRequestLookupProvider(ApiLabRequestRepository repository, QString tenantId, QString facilityId)
    : repository_(std::move(repository)), tenantId_(std::move(tenantId)), facilityId_(std::move(facilityId)) {}

LaboratoryRequestLookupDTO LabRequestLookupProvider::rowFromRequest(const LaboratoryRequestDTO& request) {
    LaboratoryRequestLookupDTO row;
    row.requestUuid = request.id;
    row.requestNumber = request.requestNumber;
    row.projectDisplayName = request.projectName.isEmpty() ? request.customerOrganizationName : request.projectName;
    row.organizationDisplayName = request.customerOrganizationName;
    row.testsCount = qint64(request.items.size());
    qint64 expected = 0;
    for (const LabRequestItemDTO& item : request.items) expected += item.expectedSamplesCount;
    if (request.items.empty()) expected = 1;
    row.expectedSamplesCount = expected;
    row.remainingSamplesCount = expected;
    row.receivedSamplesCount = 0;
    // Only an accepted request takes samples; a draft or pending one not yet.
    row.canReceiveSample = request.intakeStatus == QLatin1String("APPROVED");
    return row;
}

QCoro::Task<std::vector<LaboratoryRequestLookupDTO>> LabRequestLookupProvider::findRows(QString text) {
    auto lookup = repository_.lookupRequests(facilityId_, text, tenantId_);
    std::vector<LaboratoryRequestLookupDTO> rows = co_await std::move(lookup);
    if (!rows.empty()) co_return rows;
    const std::optional<QString> search = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    auto listing = repository_.fetchLaboratoryRequests(facilityId_, search, tenantId_);
    const std::vector<LaboratoryRequestDTO> requests = co_await std::move(listing);
    for (const LaboratoryRequestDTO& request : requests) {
        if (request.intakeStatus == QLatin1String("CANCELLED") || request.intakeStatus == QLatin1String("REJECTED")) continue;
        rows.push_back(rowFromRequest(request));
    }
    co_return rows;
}

QCoro::Task<design::NuvraLookupPage<LaboratoryRequestLookupDTO>> LabRequestLookupProvider::search(
    design::NuvraLookupQuery query) {
    design::NuvraLookupPage<LaboratoryRequestLookupDTO> page;
    try {
        auto finding = findRows(query.text);
        page.items = co_await std::move(finding);
    } catch (...) {
        page.items.clear();
    }
    page.total = int(page.items.size());
    co_return page;
}

QCoro::Task<std::optional<LaboratoryRequestLookupDTO>> LabRequestLookupProvider::resolveById(QString id) {
    if (facilityId_.isEmpty()) co_return std::nullopt;
    std::optional<LaboratoryRequestLookupDTO> row;
    try {
        auto loading = repository_.fetchLaboratoryRequestDetail(facilityId_, id, tenantId_);
        const LaboratoryRequestDTO request = co_await std::move(loading);
        if (request.id == id) row = rowFromRequest(request);
    } catch (...) {
        // An unknown or unreadable request resolves to none.
    }
    co_return row;
}

}  // namespace nuvra::lab
