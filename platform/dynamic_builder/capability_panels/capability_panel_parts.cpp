/*
 * Builds the widgets and rows that capability tabs and dialogs are put together from, and holds
 * two helpers for the definition being edited. A dialog starts with editorDialogColumn(), can put
 * addIconTitleRow() on top, and ends with addCancelApplyRow(); each row lands in the column in the
 * order of the calls. A tab uses takeDefinition() to learn whether incoming data needs a reload,
 * and withCapability() to make a changed copy. No state is kept here: the caller owns the kept
 * definition and mode that takeDefinition() updates.
 */
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"

#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/text_sync.h"
#include "platform/localization/platform_localization_engine.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder::panel_parts {

QString labText(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"laboratory"); }

QVBoxLayout* editorDialogColumn(QDialog* dialog, const QString& title, int spacing) {
    dialog->setModal(true);
    dialog->setWindowTitle(title);
    auto* column = design::paddedColumn(dialog, QMargins(20, 16, 20, 16), spacing);
    return column;
}

design::NuvraButton* addIconTitleRow(QDialog* dialog, QVBoxLayout* column, const QString& icon, const QString& title) {
    const auto theme = design::controlThemeFor(dialog);
    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(views::icon(icon, 24, theme.primary, dialog));
    // The stretch of 1 lets the title take the spare width, which pushes the close button to the
    // trailing edge.
    titleRow->addWidget(views::label(title, dialog, true, theme.onSurface, theme.type.titleMedium.pixelSize), 1);
    // Closing goes through reject(), as Cancel does, so a caller sees one outcome for both.
    auto* close = iconButton(
        QStringLiteral("close"), views::text("close"), [dialog] { dialog->reject(); }, dialog);
    titleRow->addWidget(close);
    column->addLayout(titleRow);
    return close;
}

// The cast gives both arms the type const Clock, so the result refers to the clock itself and not
// to a temporary copy. A given clock must outlive the returned reference.
const Clock& clockOrSystem(const Clock* clock) { return clock ? *clock : static_cast<const Clock&>(SystemClock::instance()); }

DefinitionTaken takeDefinition(std::optional<DynamicDefinitionDTO>& kept, bool& keptReadOnly,
                               const DynamicDefinitionDTO& definition, bool readOnly) {
    // Both comparisons must run before the kept values are overwritten, or nothing would ever
    // differ. With an equal definition and a mode going from editable to read-only, reload is
    // false and redraw is true; on the first call both are true.
    const bool reload = !kept || !(*kept == definition);
    const bool modeChanged = keptReadOnly != readOnly;
    kept = definition;
    keptReadOnly = readOnly;
    return {.reload = reload, .redraw = reload || modeChanged};
}

DynamicDefinitionDTO withCapability(const DynamicDefinitionDTO& definition, const char* key, Json entry) {
    // Data that is not an object, such as null, is replaced by an empty object so that the key can
    // be set. The copy leaves the caller's definition untouched.
    Json capabilities = definition.capabilitiesData.is_object() ? definition.capabilitiesData : Json::object();
    capabilities[key] = std::move(entry);
    return definition.copyWith({.capabilitiesData = std::move(capabilities)});
}

design::NuvraTextField* textField(const QString& label, const QString& hint, const QString& initial,
                                  std::function<void(const QString&)> onEdited, QWidget* parent, int lines) {
    design::NuvraTextFieldParams params;
    params.label = label;
    // An empty hint leaves the parameter unset instead of passing an empty text.
    if (!hint.isEmpty()) params.hint = hint;
    params.initialValue = initial;
    params.onChanged = std::move(onEdited);
    params.maxLines = lines;
    if (lines > 1) params.minLines = lines;
    auto* field = new design::NuvraTextField(std::move(params), parent);
    // The height is fixed to the requested lines plus 18 pixels: with a line spacing of 16, three
    // lines give 16 * 3 + 18 = 66. A field without a multi-line editor keeps its own height.
    if (QPlainTextEdit* multi = field->textEdit()) multi->setFixedHeight(multi->fontMetrics().lineSpacing() * lines + 18);
    return field;
}

void setFieldError(design::NuvraTextField* field, const std::optional<QString>& error) {
    // An unchanged error returns early, so this can be called on each refresh without setting the
    // parameters again. No error and an empty error text count as different.
    if (field->params().errorText == error) return;
    auto params = field->params();
    params.errorText = error;
    field->setParams(std::move(params));
}

void showText(design::NuvraTextField* field, const QString& text) {
    // A field is edited through either a line edit or a text edit; when the first is null, the
    // second is used without a check.
    if (QLineEdit* line = field->lineEdit()) {
        syncIfChanged(line, text);
    } else {
        syncIfChanged(field->textEdit(), text);
    }
}

QHBoxLayout* pairRow(QWidget* first, QWidget* second) {
    // The row has no parent yet, so the caller must add it to a layout, which then takes
    // ownership.
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->addWidget(first, 1);
    row->addWidget(second, 1);
    return row;
}

design::NuvraButton* addButton(const QString& label, std::function<void()> onPressed, QWidget* parent, bool outlined) {
    return new design::NuvraButton(
        {.label = label,
         .onPressed = std::move(onPressed),
         .variant = outlined ? design::NuvraButtonVariant::outlined : design::NuvraButtonVariant::primary,
         .icon = QStringLiteral("add")},
        parent);
}

design::NuvraButton* iconButton(const QString& icon, const QString& tooltip, std::function<void()> onPressed, QWidget* parent,
                                bool destructive) {
    return new design::NuvraButton(
        {.onPressed = std::move(onPressed),
         .variant = destructive ? design::NuvraButtonVariant::destructive : design::NuvraButtonVariant::text,
         .icon = icon,
         .tooltip = tooltip,
         .isIconOnly = true},
        parent);
}

QToolButton* tintedIconButton(const QString& icon, const QColor& color, const QString& tooltip, std::function<void()> onPressed,
                              QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon(design::iconPixmap(icon, 22, color)));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tooltip);
    // The button has no text, so the tooltip doubles as the name that assistive tools read out.
    button->setAccessibleName(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    // The button is also the context object, so the connection and the stored action go away with
    // it. The check matters because calling an empty std::function throws.
    QObject::connect(button, &QToolButton::clicked, button, [action = std::move(onPressed)] {
        if (action) action();
    });
    return button;
}

CancelApplyButtons addCancelApplyRow(QBoxLayout* column, QDialog* dialog, bool readOnly, std::function<void()> onApply) {
    auto* footer = new QHBoxLayout();
    footer->addStretch(1);
    CancelApplyButtons buttons;
    buttons.cancel = new design::NuvraButton({.label = views::text("btn_cancel"),
                                              .onPressed = [dialog] { dialog->reject(); },
                                              .variant = design::NuvraButtonVariant::secondary},
                                             dialog);
    footer->addWidget(buttons.cancel);
    // When read-only, `onApply` is dropped and `apply` stays null, so callers must check it before
    // use. Apply runs nothing but `onApply`, which therefore has to close the dialog itself.
    if (!readOnly) {
        buttons.apply = new design::NuvraButton({.label = views::text("btnApply"), .onPressed = std::move(onApply)}, dialog);
        footer->addWidget(buttons.apply);
    }
    column->addLayout(footer);
    return buttons;
}

}  // namespace nuvra::dynamic_builder::panel_parts
