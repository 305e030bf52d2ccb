#pragma once

#include "platform/localization/translation_text.h"

#include <QString>

#include <exception>

namespace nuvra {

// The small text functions of the task detail page and its tabs.
namespace task_detail_text {

// `key` in the "platform" namespace.
QString t(const QString& key, const TranslationArgs& args = {});
// "yyyy-MM-dd HH:mm" in local time; "taskDetailNotSet" for empty text; text
// that is not a date and time as it is.
QString shortDate(const QString& text);
QString assignmentModeLabel(const QString& code);
// Unknown codes come back unchanged.
QString participantStateLabel(const QString& code);
// An activity entry's event in words ("taskActivity_<code>"), an unknown
// code made readable: never the code itself.
QString activityEventLabel(const QString& action);
// Who did it, by name ("taskActivityBy"); the entry's own summary when it
// names no one.
QString activityActorLine(const QString& actorDisplay, const QString& summary);
// The key of the message a failed load shows: the back end's status first
// (401/403 unauthorized, 404 not found), then the words of the failure.
QString loadErrorKey(const std::exception& error);
// "taskDetailActionFailed: " and the back end's detail, or the failure's text.
QString actionFailureText(const std::exception& error);
// A back-end refusal with status 409 or the code "REVISION_CONFLICT".
bool isRevisionConflict(const std::exception& error);
// What the edit and void dialogs show for a failed save: "taskEditConflict"
// for a conflict, else the back end's detail, else "taskDetailActionFailed".
QString saveFailureText(const std::exception& error);

}  // namespace task_detail_text

}  // namespace nuvra
