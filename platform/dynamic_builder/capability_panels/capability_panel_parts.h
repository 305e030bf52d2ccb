#pragma once

#include "platform/common/clock.h"
#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QDialog;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

// Small pieces the capability tabs and their dialogs share.
namespace nuvra::dynamic_builder::panel_parts {

// The translation of `key` in the laboratory namespace.
QString labText(const char* key);

// The builder's editor dialogs: modal, titled `title`, laid out in a column
// with the dialogs' margins and `spacing` between rows.
QVBoxLayout* editorDialogColumn(QDialog* dialog, const QString& title, int spacing = 12);
// An editor dialog's first row in `column`: `icon`, the title and a button
// that closes the dialog, which it returns.
design::NuvraButton* addIconTitleRow(QDialog* dialog, QVBoxLayout* column, const QString& icon, const QString& title);

// `clock`, or the system clock when none is given.
const Clock& clockOrSystem(const Clock* clock);

// The shown dialog of type `Dialog` among `owner`'s own children, if any.
template <typename Dialog>
Dialog* shownChildDialog(const QWidget* owner) {
    for (auto* open : owner->findChildren<Dialog*>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) return open;
    }
    return nullptr;
}

// What a new definition asks of a tab that keeps its own copy: a reload when
// it differs in value from the kept one (or none is kept), a redraw then and
// when only the mode changed. The kept copy and mode become the new ones.
struct DefinitionTaken {
    bool reload = false;
    bool redraw = false;
};
DefinitionTaken takeDefinition(std::optional<DynamicDefinitionDTO>& kept, bool& keptReadOnly,
                               const DynamicDefinitionDTO& definition, bool readOnly);

// A copy of `definition` whose capability data holds `entry` under `key`,
// every other key unchanged.
DynamicDefinitionDTO withCapability(const DynamicDefinitionDTO& definition, const char* key, Json entry);

// A text field reporting each edit by the user (never text set from state).
design::NuvraTextField* textField(const QString& label, const QString& hint, const QString& initial,
                                  std::function<void(const QString&)> onEdited, QWidget* parent, int lines = 1);
void setFieldError(design::NuvraTextField* field, const std::optional<QString>& error);
// Puts `text` in the field unless it already holds it; caret and selection stay.
void showText(design::NuvraTextField* field, const QString& text);

// Two widgets sharing a row equally.
QHBoxLayout* pairRow(QWidget* first, QWidget* second);

design::NuvraButton* addButton(const QString& label, std::function<void()> onPressed, QWidget* parent, bool outlined = false);
design::NuvraButton* iconButton(const QString& icon, const QString& tooltip, std::function<void()> onPressed, QWidget* parent,
                                bool destructive = false);
// A flat button showing only `icon` in `color`, for row actions whose icon
// colour carries meaning (a danger bin, a warning star).
QToolButton* tintedIconButton(const QString& icon, const QColor& color, const QString& tooltip, std::function<void()> onPressed,
                              QWidget* parent);

// An editing dialog's Cancel and, unless read-only, Apply at the trailing end of `column`;
// Apply is null when read-only.
struct CancelApplyButtons {
    design::NuvraButton* cancel = nullptr;
    design::NuvraButton* apply = nullptr;
};
CancelApplyButtons addCancelApplyRow(QBoxLayout* column, QDialog* dialog, bool readOnly, std::function<void()> onApply);

}  // namespace nuvra::dynamic_builder::panel_parts
