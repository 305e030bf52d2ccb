#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/models/saved_query_records.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

class QBoxLayout;
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace nuvra::reporting {

// Small pieces the binding dialogs share.

// Small text in the theme's muted colour.
QLabel* makeMutedText(const QString& text);
// The text of a validation or save failure, in the error colour.
QLabel* makeErrorText();
// The saved-query dropdown added to `rows`, its options shown by reference.
design::NuvraDropdown<QString>* addQueryDropdown(QBoxLayout* rows, const QString& objectName);
// A labelled text field added to `rows`: the label, then the field.
QLineEdit* addLabelledField(QBoxLayout* rows, const QString& label, const QString& text, const QString& objectName);
// The flat rule between a dialog's header, body and footer.
QFrame* makeDialogDivider();
// A frameless scroll area whose content follows its width.
QScrollArea* makePlainScroll(QWidget* content = nullptr);
// Cancel and confirm of a dialog: both off while it is busy, the confirm
// button then showing its progress indicator.
void setDialogActions(design::NuvraButton* cancel, design::NuvraButton* confirm, bool busy, std::function<void()> onCancel,
                      std::function<void()> onConfirm);
// The icon-only close button of a dialog's header: it rejects the dialog.
design::NuvraButton* makeDialogCloseButton(QDialog* dialog, const QString& tooltip, const QString& objectName);
// A dialog's header row: its icon in the primary colour, the title (or a
// column of titles) taking the room, then the close button.
QHBoxLayout* makeDialogHeader(QDialog* dialog, const QString& icon, QWidget* title, const QString& closeTip,
                              const QString& closeName);
QHBoxLayout* makeDialogHeader(QDialog* dialog, const QString& icon, QLayout* titles, const QString& closeTip,
                              const QString& closeName);
// Asks before a bound object is removed; a dismissal counts as no.
QCoro::Task<bool> confirmBindingRemoval(QWidget* context, PlatformDocumentStudioLocalizations texts, QString bindingId);
// The query's name in `language`, else in English, else its code.
QString savedQueryName(const StatisticalSavedQuerySource& source, const QString& language);

}  // namespace nuvra::reporting
