#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace nuvra::lab {

class LabShellState;

// How the default pages read their page arguments. Missing keys, nulls and
// texts that mean nothing give the page's own default.

// An id a page may use: none when it is empty or a placeholder id, so a
// page without a facility shows its missing-context face instead of
// calling the back end.
std::optional<QString> labUsableId(const QString& id);

// "collected", "rejected", else "all".
QString labSamplesFilter(const QVariantMap& args);
// "in_progress", "overdue", else "all".
QString labExecutionTab(const QVariantMap& args);
// A whole number as it is; "templates"/"reports" 1, "documents"/"dms" 2, else 0.
int labStatisticalReportsTab(const QVariantMap& args);
// "requestUuid", else "requestId", "request_uuid", "request_id", trimmed;
// none when all are blank.
std::optional<QString> labRequestDetailUuid(const QVariantMap& args);
// "taskUuid" as text, else the entity id, else the empty text.
QString labTaskDetailUuid(const QVariantMap& args, const std::optional<QString>& entityId);
// The arguments with the assigning right and the ids the shell knows; the
// caller's own values for them are not taken.
QVariantMap labTaskAssignArguments(QVariantMap args, const LabShellState& state);
// The text of a key ("" for none or null).
QString labArgumentText(const QVariantMap& args, const char* key);

// The view identity of a page: while it holds, the shell keeps the page on
// screen. Hubs add their filter, the execution workbench also its search
// and highlighted barcode.
QString labPageViewIdentity(const QString& pageId, const QVariantMap& args);

}  // namespace nuvra::lab
