#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "platform/common/json.h"

#include <QString>

#include <exception>

namespace nuvra::lab {

// What the detail lets the provider do with a request, from its intake
// status and processing status (both upper-cased, not trimmed).
namespace LabRequestDetailRules {

bool isEligibleForIntake(const LaboratoryRequestDTO& request);
// An editable status, no test past waiting or ready, no collection task
// past "ASSIGNED".
bool canEditRequest(const LaboratoryRequestDTO& request);
bool canDeleteRequest(const LaboratoryRequestDTO& request);

// A deletion the back end refused on purpose: HTTP 409, or a code it sent
// that names a conflict, a protected record, samples or tests. Words in a
// failure's message do not count, nor codes the client made up.
bool isDeleteBlocked(const std::exception_ptr& failure);

// "• " and the customer and project joined by " • "; empty when both are.
QString headerSubtitle(const LaboratoryRequestDTO& request);

// The attachments, plus the incoming letter when no entry carries its id.
Json attachmentsWithIncomingLetter(const LaboratoryRequestDTO& request);

// The part of a timestamp before its first "T".
QString datePart(const QString& timestamp);

}  // namespace LabRequestDetailRules

}  // namespace nuvra::lab
