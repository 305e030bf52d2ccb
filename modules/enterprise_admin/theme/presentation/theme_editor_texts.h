#pragma once

#include "platform/theme/package/theme_enums.h"
#include "platform/theme/validation/validation_result.h"

#include <QString>
#include <QStringList>

// The theme editor's fixed texts that are built from data.
namespace nuvra::theme_editor_texts {

QString saveLabel(bool dirty);
// "DRAFT", "PUBLISHED", ...
QString statusName(theme::ThemeStatus status);
QString publishConfirmation(const QString& version);
// One line per error, in the validator's order: "path: message", or the
// message alone without a path. Warnings are left out.
QStringList publishBlockers(const theme::ValidationResult& result);
QString activationConfirmation(const QString& version, const QString& family);
QString publishedToast(const QString& version);
QString activatedToast(const QString& family, const QString& version);
QString previewToast(const QString& name);

}  // namespace nuvra::theme_editor_texts
