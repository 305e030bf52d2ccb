/*
 * Builds a row's widgets once and refreshes them in place. The constructor fixes everything tied
 * to the object's id, that is the object names and the button callbacks, while render fills in the
 * icon, label, status and kind from the binding it is handed and may be called again after each
 * change. A row stays bound to its first id, so render needs a binding of that same object or the
 * buttons would act on a different one than shown.
 */
#include "platform/reporting/document_studio/binding/side_pane/binding_object_row.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;

// Widgets are created without a parent; they become children of this row when their layouts join
// the one installed on it, and are deleted with it.
BindingObjectRow::BindingObjectRow(const PlatformDocumentStudioLocalizations& texts, const QString& id,
                                   BindingObjectRowActions actions, QWidget* parent)
    : QFrame(parent), texts_(texts) {
    setObjectName(QStringLiteral("binding-row-") + id);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 4, 6);
    icon_ = new design::IconView;
    row->addWidget(icon_);
    auto* texts_column = new QVBoxLayout;
    label_ = new QLabel;
    label_->setObjectName(QStringLiteral("binding-label-") + id);
    // Shows a label containing markup literally; QLabel's default would guess and could render it
    // as rich text.
    label_->setTextFormat(Qt::PlainText);
    // Long labels give way to the buttons instead of widening the pane.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts_column->addWidget(label_);
    auto* meta = new QHBoxLayout;
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("binding-status-") + id);
    kind_ = makeMutedText(QString());
    kind_->setObjectName(QStringLiteral("binding-kind-") + id);
    kind_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    meta->addWidget(status_);
    // The stretch hands the kind the width the status chip leaves, and its Ignored policy lets it
    // shrink when there is little.
    meta->addWidget(kind_, 1);
    texts_column->addLayout(meta);
    row->addLayout(texts_column, 1);
    // Runs only during construction, so it can capture row and id by reference. The handlers below
    // outlive the constructor and therefore copy actions and id; an empty function in actions
    // would throw std::bad_function_call when its button is pressed.
    const auto button = [&](const char* prefix, const char* icon, const char* tooltip, std::function<void()> onPressed) {
        const QString tip = texts_.text(QString::fromLatin1(tooltip));
        auto* created = new NuvraButton({.onPressed = std::move(onPressed),
                                         .variant = NuvraButtonVariant::text,
                                         .icon = QString::fromLatin1(icon),
                                         .isCompact = true,
                                         .tooltip = tip,
                                         .isIconOnly = true});
        created->setObjectName(QString::fromLatin1(prefix) + id);
        row->addWidget(created);
    };
    button("binding-move-up-", "arrow_upward", "field_group_move_up", [actions, id] { actions.move(id, true); });
    button("binding-move-down-", "arrow_downward", "field_group_move_down", [actions, id] { actions.move(id, false); });
    button("binding-edit-", "edit", "edit_binding", [actions, id] { actions.edit(id); });
    button("binding-remove-", "delete_outline", "remove_binding", [actions, id] { actions.remove(id); });
}

void BindingObjectRow::render(const documents::DocumentStudioReportBinding& binding, bool valid, bool selected) {
    // Colours are read here and written into the icon and the style sheets, so new theme colours
    // need another render.
    const design::ControlTheme theme = design::controlThemeFor(this);
    icon_->setIcon(sidePaneKindIcon(binding), 20, selected ? theme.primary : theme.textSecondary);
    label_->setText(sidePaneLabel(binding, texts_.text(QStringLiteral("report_object"))));
    QFont font = label_->font();
    font.setBold(selected);
    label_->setFont(font);
    const QColor colour = valid ? theme.success : theme.error;
    QColor faint = colour;
    faint.setAlphaF(0.1);
    status_->setText(texts_.text(valid ? QStringLiteral("status_valid") : QStringLiteral("status_schema_error")));
    // %1 appears twice, so one colour serves both text and border. HexArgb keeps the 10% alpha,
    // which plain name() would drop and leave the chip solid.
    status_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 0.5px solid %1; border-radius: 4px;"
                                          " font-size: 9pt; font-weight: bold; padding: 0 4px; }")
                               .arg(colour.name(), faint.name(QColor::HexArgb)));
    const QString key = sidePaneKindKey(binding);
    kind_->setText(texts_.text(key, {{QStringLiteral("count"), QString::number(binding.fieldMappings().size())}}));
    QColor tint = theme.primary;
    tint.setAlphaF(0.08);
    setStyleSheet(
        selected ? QStringLiteral("BindingObjectRow { background: %1; border: 1.5px solid %2; border-radius: 8px; }")
                       .arg(tint.name(QColor::HexArgb), theme.primary.name())
                 : QStringLiteral("BindingObjectRow { border: 1px solid %1; border-radius: 8px; }").arg(theme.border.name()));
}

}  // namespace nuvra::reporting
