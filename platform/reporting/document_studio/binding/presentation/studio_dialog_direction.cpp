/*
 * Maps the language code to a layout direction: exactly "ar" and "ku" give right to left,
 * everything else left to right.
 */
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"

#include <QWidget>

namespace nuvra::reporting {

void applyStudioDirection(QWidget* widget, const PlatformDocumentStudioLocalizations& texts) {
    const QString& code = texts.languageCode();
    widget->setLayoutDirection(code == u"ar" || code == u"ku" ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace nuvra::reporting
