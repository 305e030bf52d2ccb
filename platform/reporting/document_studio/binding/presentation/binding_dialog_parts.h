#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/models/saved_query_records.h"

#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QScrollArea;
class QWidget;

namespace nuvra::reporting {

// Small pieces the binding dialogs share.

// A bold section heading.
QLabel* makeSectionHeading(const QString& text);
// Small text in the theme's muted colour.
QLabel* makeMutedText(const QString& text);
// The text of a validation or save failure, in the error colour.
QLabel* makeErrorText();
// A frameless scroll area whose content follows its width.
QScrollArea* makePlainScroll(QWidget* content = nullptr);
// Cancel and confirm of a dialog: both off while it is busy, the confirm
// button then showing its progress indicator.
void setDialogActions(design::NuvraButton* cancel, design::NuvraButton* confirm, bool busy, std::function<void()> onCancel,
                      std::function<void()> onConfirm);
// The icon-only close button of a dialog's header: it rejects the dialog.
design::NuvraButton* makeDialogCloseButton(QDialog* dialog, const QString& tooltip, const QString& objectName);
// The query's name in `language`, else in English, else its code.
QString savedQueryName(const StatisticalSavedQuerySource& source, const QString& language);

}  // namespace nuvra::reporting
