#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "platform/services/workbench_view_mode.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace nuvra::lab {

// A text of the "laboratory" namespace.
QString samplesHubText(const char* key);
QString samplesHubText(const char* key, const QString& argument, const QString& value);

// The layout a stored view mode gives at a width: `automatic` is the table
// from 900 on; kanban and calendar show cards.
NuvraWorkbenchViewMode labSamplesEffectiveMode(NuvraWorkbenchViewMode stored, int width);
inline constexpr int kLabSamplesTableFrom = 900;

// The table's date: received, else collected, cut to the calendar date; "-" for none.
QString labSampleTableDate(const LabSampleDTO& sample);
// A requester or project as the table shows it: "-" for blank or uuid-shaped.
QString labCleanSampleText(const std::optional<QString>& text);
// The reference the request link opens: the request uuid, else its number.
QString labSampleRequestReference(const LabSampleDTO& sample);
// Whether the table shows the request as a link for these rights.
bool labSampleRequestIsLink(const LabSampleDTO& sample, const QSet<QString>& capabilities);

// Type and container codes: "A • B", one of them, or an em dash.
QString labGroupedSampleType(const LabSampleDTO& sample);
// The first allocated test's name in the language, "(+n)" for the others;
// without tests the storage condition.
QString labGroupedAllocatedTest(const LabSampleDTO& sample, const QString& languageCode);
// The received day of an ISO time stamp; a short text whole; an em dash for none.
QString labGroupedReceivedDate(const LabSampleDTO& sample);

}  // namespace nuvra::lab
