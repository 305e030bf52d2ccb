#pragma once

#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace nuvra::lab {

// The server's copy `fresh` over the shown one: request number, barcodes
// and stages survive an empty answer, the descriptive fields an absent one;
// everything else, the status first, is the server's.
LaboratoryTestDTO labMergeDetail(const LaboratoryTestDTO& shown, const LaboratoryTestDTO& fresh);

// mm:ss under an hour, else hh:mm:ss with as many hour digits as needed.
QString labFormatClock(std::chrono::seconds elapsed);
// The time since `anchor` (now when absent), never negative.
std::chrono::seconds labElapsedSince(const std::optional<QDateTime>& anchor, const QDateTime& now);

// Local "dd/MM/yyyy • HH:mm"; "-" for a missing or unreadable time.
QString labFormatDateTime(const std::optional<QDateTime>& value);
QString labFormatIso(const std::optional<QString>& text);

}  // namespace nuvra::lab
