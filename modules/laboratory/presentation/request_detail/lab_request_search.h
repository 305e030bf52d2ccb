#pragma once

#include "modules/laboratory/contracts/requests/lab_request_repository.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace nuvra::lab {

struct LabRequestSearchIds {
    QString facilityId;
    QString tenantId;
    QString userId;
};

struct LabRequestSearchResult {
    std::optional<LaboratoryRequestDTO> request;
    // A call failed for another reason than "not found".
    bool anyCallFailed = false;
};

// Its id is the key, or its request number is, ignoring case.
bool labRequestMatchesKey(const LaboratoryRequestDTO& request, const QString& key);

// Finds the request a key names: by UUID, then in the facility's list
// search, then among the user's own requests (when there is a user). Only
// an exact match is taken. `key` is trimmed first.
QCoro::Task<LabRequestSearchResult> findLabRequest(ILabRequestRepository& repository, QString key, LabRequestSearchIds ids);

}  // namespace nuvra::lab
