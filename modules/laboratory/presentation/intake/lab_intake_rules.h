#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>

#include <optional>

namespace nuvra::lab {

// Widths from which the intake views change their arrangement.
inline constexpr int kIntakeReviewBesideFrom = 900;
inline constexpr int kIntakeSidePanelWidth = 320;
inline constexpr int kIntakeFooterRowFrom = 450;
inline constexpr int kIntakeAttributesRowsFrom = 540;
inline constexpr int kIntakeTilesRowFrom = 450;
inline constexpr int kIntakeTilesPairsFrom = 320;
inline constexpr int kIntakeSelectAllBesideFrom = 420;

inline bool intakeReviewBeside(int width) { return width >= kIntakeReviewBesideFrom; }
inline bool intakeFooterInRow(int width) { return width >= kIntakeFooterRowFrom; }
inline bool intakeAttributesInRows(int width) { return width >= kIntakeAttributesRowsFrom; }
inline bool intakeSelectAllBeside(int width) { return width >= kIntakeSelectAllBesideFrom; }
// How many figure tiles share a row of the request card.
int intakeTilesPerRow(int width);
// The width of one figure tile; `gap` lies between tiles of a row.
int intakeTileWidth(int width, int gap);

// The count a committed field text gives; none for no number or one below 1.
std::optional<qint64> intakeCountFromText(const QString& text);
// "+2", "-1"; empty when equal.
QString intakeCountDifference(qint64 count, qint64 expected);
// The hint under the count: the expected count and any difference.
QString intakeExpectationHint(qint64 count, qint64 expected);
// The review's expected-count value: the count and the difference in brackets.
QString intakeReviewExpectedValue(qint64 count, qint64 expected);
// "3 × 2 = 6 <allocation links>".
QString intakeAllocationHint(qint64 count, qint64 selected);

// The label of an allocation row; `position` counts from 1.
QString intakeAllocationLabel(const LabRequestItemDTO& item, int position, bool arabic);
// The language of allocation rows: the interface language, else the locale's.
bool intakeAllocationIsArabic();
// The short name of a selected item in the review.
QString intakeSelectedItemName(const LabRequestItemDTO& item, const QString& languageCode);

// The code of an option typed by the user: "  fine sand " gives "FINE_SAND".
QString intakeOptionCode(const QString& typed);

// A text of the "laboratory" namespace.
QString intakeText(const QString& key);

}  // namespace nuvra::lab
