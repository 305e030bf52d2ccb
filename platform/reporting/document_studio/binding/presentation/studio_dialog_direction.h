#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

class QWidget;

namespace nuvra::reporting {

// Arabic and Kurdish dialogs read right to left.
void applyStudioDirection(QWidget* widget, const PlatformDocumentStudioLocalizations& texts);

}  // namespace nuvra::reporting
