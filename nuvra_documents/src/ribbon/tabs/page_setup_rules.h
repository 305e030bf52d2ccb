#pragma once

#include "nuvra_documents/src/ribbon/document_studio_configuration.h"
#include "nuvra_documents/src/runtime/document_stats.h"
#include "nuvra_documents/src/runtime/studio_semantic_command.h"

#include <QString>

#include <optional>

namespace nuvra::documents {

// "horizontal" when the known paper is wider than high, else "vertical".
QString currentOrientation(const DocumentStats& stats);
// Whether the paper in the report is this entry in either orientation, 5 page units either way.
bool isCurrentPaper(const DocumentStats& stats, const PaperDimension& entry);
// "794 × 1123 pt".
QString paperSubtitle(const PaperDimension& entry);
// "Top: 90  Bottom: 90  Left: 68  Right: 68".
QString marginSubtitle(const MarginPreset& preset);

// The page number command for the dialog's texts, none when Apply must refuse them.
std::optional<StudioSemanticCommand> pageNumberApplied(const QString& format, const QString& start, const QString& from);
// The watermark command for the dialog's text, none while it is blank.
std::optional<StudioSemanticCommand> watermarkApplied(const QString& text);

}  // namespace nuvra::documents
