#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QVariant>

#include <optional>

class QWidget;

namespace nuvra::lab {

class LabShellState;

// The "request" page argument: the request's wire map (a QVariantMap or a
// QJsonObject); none when absent or not a map.
std::optional<LaboratoryRequestDTO> labRequestFromPageArgument(const QVariant& argument);

// The form as the shell's "lab.requests.create" page, for the shell's
// tenant, facility and user; it edits the "request" argument when given.
QWidget* labRequestCreatePage(QWidget* parent, LabShellState& state);

}  // namespace nuvra::lab
