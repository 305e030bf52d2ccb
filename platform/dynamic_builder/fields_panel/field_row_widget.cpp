/*
 * Builds one row of the fields tab and turns mouse input on it into the caller's actions. The
 * constructor reads the field definition once into labels, chips and buttons, and each button
 * forwards to one callback in actions_. The two mouse handlers cover the rest of the row: a press
 * sets pressed_, and the matching release runs edit. The leading label's cursor is shared state,
 * since the constructor sets it and the press handler reads it to recognise the drag handle.
 */
#include "platform/dynamic_builder/fields_panel/field_row_widget.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/runtime/dynamic_field_type_registry.h"
#include "platform/localization/platform_localization_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

QLabel* smallChip(const QString& text, const QColor& color, QWidget* parent) {
    auto* chip = design::plainText(new QLabel(parent));
    chip->setText(text);
    // The fill is the text colour at alpha 28 of 255, about 11 percent. HexArgb keeps that alpha
    // in the style sheet: #ff0000 becomes #1cff0000, while plain name() would drop it and give a
    // solid chip.
    QColor fill = color;
    fill.setAlpha(28);
    chip->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 1px 6px; font-size: 11px; }")
            .arg(color.name(), fill.name(QColor::HexArgb)));
    return chip;
}

}  // namespace

// The row is a snapshot: no reference to field is kept, so a changed definition needs a new row.
FieldRowWidget::FieldRowWidget(const DynamicFieldDefinitionDTO& field, qsizetype position, bool readOnly, Actions actions,
                               QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    // position counts from 0, so code HGB in the first row gives the name HGB0, while the number
    // shown in a read-only row is position + 1.
    setObjectName(field.fieldCode + QString::number(position));
    // A QWidget subclass without its own paintEvent draws style sheet backgrounds only with this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    const auto theme = design::controlThemeFor(this);
    setStyleSheet(QStringLiteral("FieldRowWidget { background: %1; border: 1px solid %2; border-radius: 8px; }")
                      .arg(theme.cardBackground.name(), theme.border.name()));

    auto* row = design::paddedRow(this, QMargins(10, 4, 6, 4), 10);
    if (readOnly) {
        leading_ = views::label(QString::number(position + 1), this, true, theme.onSurface);
    } else {
        leading_ = views::icon(QStringLiteral("drag_indicator"), 20, theme.muted, this);
        // mousePressEvent tests for this cursor shape to tell a handle from a row number, so
        // changing it here also changes how presses are routed.
        leading_->setCursor(Qt::OpenHandCursor);
    }
    leading_->setObjectName(QStringLiteral("fieldRowLeading"));
    row->addWidget(leading_);
    // The lookup uses the upper-case type, while the chip below shows the type as stored. An
    // unknown type gets the text icon.
    const std::optional<FieldTypeDescriptor> descriptor = DynamicFieldTypeRegistry::get(field.dataType.toUpper());
    typeIcon_ = descriptor ? descriptor->icon.name : QStringLiteral("text_fields");
    row->addWidget(views::icon(typeIcon_, 22, theme.primary, this));

    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(6);
    const QString name = field.getLocalizedName(PlatformLocalizationEngine::currentLanguage());
    title_ = views::label(name.isEmpty() ? field.fieldCode : name, this, true, theme.onSurface);
    titleRow->addWidget(title_);
    chips_.append(smallChip(field.dataType, theme.muted, this));
    if (field.isRequired) chips_.append(smallChip(views::text("badgeRequired"), theme.danger, this));
    if (!field.unit.isEmpty()) chips_.append(smallChip(field.unit, theme.info, this));
    // chipTexts reports the chips in this same order: type, then required and unit where they
    // apply.
    for (QLabel* chip : chips_) titleRow->addWidget(chip);
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    QString subtitle = QStringLiteral("Code: ") + field.fieldCode + QLatin1Char(' ');
    if (!field.groupName.isEmpty()) subtitle += QStringLiteral("• Group: ") + field.groupName;
    subtitle_ = views::label(subtitle, this, false, theme.muted, 12);
    texts->addWidget(subtitle_);
    row->addLayout(texts, 1);

    // Edit is offered in read-only rows too. The other three buttons stay null there, and so do
    // their getters.
    edit_ = panel_parts::iconButton(
        QStringLiteral("edit"), views::text("btnEdit"), [this] { actions_.edit(); }, this);
    row->addWidget(edit_);
    if (!readOnly) {
        duplicate_ = panel_parts::iconButton(
            QStringLiteral("content_copy"), views::text("btnDuplicate"), [this] { actions_.duplicate(); }, this);
        // The star is chosen once from the field; nothing in this class updates it after a toggle.
        required_ = panel_parts::tintedIconButton(
            field.isRequired ? QStringLiteral("star") : QStringLiteral("star_border"),
            field.isRequired ? theme.warning : theme.outline, views::text("btnToggleRequired"),
            [this] { actions_.toggleRequired(); }, this);
        delete_ = panel_parts::tintedIconButton(
            QStringLiteral("delete"), theme.danger, views::text("btn_delete"), [this] { actions_.remove(); }, this);
        row->addWidget(duplicate_);
        row->addWidget(required_);
        row->addWidget(delete_);
    }
}

QStringList FieldRowWidget::chipTexts() const {
    QStringList texts;
    for (const QLabel* chip : chips_) texts << chip->text();
    return texts;
}

void FieldRowWidget::mousePressEvent(QMouseEvent* event) {
    // The handle's press goes on to the list view, which drags the row.
    if (leading_->geometry().contains(event->position().toPoint()) && leading_->cursor().shape() == Qt::OpenHandCursor) {
        // Qt passes an ignored press to the parent widget. Returning before pressed_ is set keeps
        // a drag from ending as a tap.
        event->ignore();
        return;
    }
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void FieldRowWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Having accepted the press, the row also gets the release when the pointer has left it, so
    // the position is tested to let the user cancel by moving away.
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    // Cleared before the action runs, so a release without a new left press does nothing.
    pressed_ = false;
    if (tapped && actions_.edit) actions_.edit();
}

}  // namespace nuvra::dynamic_builder
