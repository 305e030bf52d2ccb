#pragma once

#include "nuvra_documents/src/runtime/studio_semantic_command.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace nuvra::documents {

// The report variables the Variables menu offers, in menu order.
const QStringList& reportVariableNames();

// The formula to insert: the trimmed text, none when blank.
std::optional<StudioSemanticCommand> formulaInserted(const QString& expression);

// The link to insert: both fields trimmed and not blank, and the address an
// http, https or mailto one (scheme in any case); none otherwise.
std::optional<StudioSemanticCommand> hyperlinkInserted(const QString& text, const QString& url);

// Whether a control kind takes a list of options ("select", "radio", "checkbox").
bool controlTakesOptions(const QString& kind);
// The options field split at commas, each part trimmed, blank parts dropped.
QStringList controlOptions(const QString& field);
// The control to insert; an option kind with no options gives none.
std::optional<StudioSemanticCommand> controlInserted(const QString& kind, const QString& placeholder, const QString& options);

// "2026-12-28": the date as the canvas takes it.
QString isoDate(const QDate& date);

}  // namespace nuvra::documents
