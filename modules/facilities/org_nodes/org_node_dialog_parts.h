#pragma once

#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QComboBox;
class QDialog;
class QLabel;
class QWidget;

namespace nuvra {

class FacilityOrgNodeRegistryUiService;

// The header, footer, error box and fields the unit form and the move dialog share.
namespace org_node_dialog {

// The icon, title and subtitle over the dialog, with a close button that
// rejects it. The close button stays usable while the dialog saves.
void addHeader(QDialog* dialog, QBoxLayout* layout, const QString& icon, const QString& title, const QString& subtitle);
// Cancel (outlined) and the dialog's action, at the end of the row; the
// dialog wires their presses as it turns busy or idle.
struct DialogFooter {
    design::NuvraButton* cancel;
    design::NuvraButton* action;
};
DialogFooter addFooter(QDialog* dialog, QBoxLayout* layout, const QString& actionLabel, const QString& actionIcon,
                       const QString& actionObjectName);
// The error line, hidden while `text` is none.
QLabel* addErrorBox(QWidget* parent, QBoxLayout* layout);
void showError(QLabel* box, const std::optional<QString>& text);
// "label" over `field`.
void addLabelled(QWidget* parent, QBoxLayout* layout, const QString& label, QWidget* field);
// The top level first (no value), then one entry per candidate, choosing
// `chosen` or, when it is no candidate, the top level.
void fillParentChoice(QComboBox* box, const std::vector<FacilityOrgNodeDTO>& candidates, const std::optional<QString>& chosen);
// The chosen candidate's id; none for the top level.
std::optional<QString> chosenParent(const QComboBox* box);

// One save of a dialog (already busy, its error line cleared): the dialog is
// accepted when `save` answers true; else, if it still lives, it is made
// usable again through `setBusy(false)` and shows the service's message (or
// the thrown error's).
QCoro::Task<> saveAndAccept(QDialog* dialog, QLabel* errorBox, QPointer<FacilityOrgNodeRegistryUiService> service,
                            std::function<QCoro::Task<bool>()> save, std::function<void(bool)> setBusy);

}  // namespace org_node_dialog
}  // namespace nuvra
