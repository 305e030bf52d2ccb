/*
 * Draws one field of the builder canvas as a card with a handle, title, subtitle, state badges and
 * a delete button. The constructor creates the parts without content, and one restyle step later
 * fills in texts, colours and badge visibility from the stored field and selection. That step runs
 * when a field is set, on a language change and through the restyle hook. Selecting and removing
 * are left to callbacks, either of which may be empty.
 */
#include "platform/metadata/builder/presentation/field_canvas_card.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/localization/localization_extension.h"
#include "platform/metadata/builder/presentation/field_canvas_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::metadata::builder {

FieldCanvasCard::FieldCanvasCard(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("builder_field_card"));
    // The model reports the same constant as the row's size hint, so card and list row have equal
    // height. Changing only one of the two would leave gaps or cut the card.
    setFixedHeight(FieldCanvasModel::kRowHeight);
    auto* row = design::paddedRow(this, QMargins(12, 8, 8, 8), 8);
    handle_ = new design::IconView(this);
    handle_->setObjectName(QStringLiteral("builder_card_handle"));
    handle_->setCursor(Qt::OpenHandCursor);
    row->addWidget(handle_);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    title_ = design::makePlainLabel({}, this);
    title_->setObjectName(QStringLiteral("builder_card_title"));
    titleRow->addWidget(title_);
    // Creates an empty badge and appends it to the title row, so the order of the three calls
    // below is the order on screen. Text and visibility come from restyle().
    const auto badge = [this, titleRow](const char* name, design::NuvraBadgeVariant variant) {
        auto* made = new design::NuvraBadge({}, variant, this);
        made->setObjectName(QString::fromLatin1(name));
        titleRow->addWidget(made);
        return made;
    };
    required_ = badge("builder_badge_required", design::NuvraBadgeVariant::error);
    inherited_ = badge("builder_badge_inherited", design::NuvraBadgeVariant::warning);
    draft_ = badge("builder_badge_draft", design::NuvraBadgeVariant::info);
    titleRow->addStretch(1);
    text->addLayout(titleRow);
    subtitle_ = design::makePlainLabel({}, this);
    subtitle_->setObjectName(QStringLiteral("builder_card_subtitle"));
    text->addWidget(subtitle_);
    row->addLayout(text, 1);

    delete_ = new design::NuvraIconButton({QStringLiteral("delete_outline"),
                                           {},
                                           [this] {
                                               if (actions_.remove) actions_.remove();
                                           }},
                                          this);
    delete_->setObjectName(QStringLiteral("builder_card_delete"));
    row->addWidget(delete_);
    design::watchRestyle(this, [this] { restyle(); });
}

// Keeps a copy of the field, because restyle() has to run again later, on a theme or language
// change, without the caller passing the field once more.
void FieldCanvasCard::setField(const BuilderField& field, bool selected) {
    field_ = field;
    selected_ = selected;
    restyle();
}

QStringList FieldCanvasCard::badgeTexts() const {
    QStringList texts;
    for (const design::NuvraBadge* badge : {required_, inherited_, draft_}) {
        // Tests the badge's own hidden flag, which restyle() sets through setVisible().
        // isVisible() would also be false while the card itself is not on screen. A required,
        // edited field that is not inherited yields two texts, the required one first.
        if (!badge->isHidden()) texts << badge->label();
    }
    return texts;
}

void FieldCanvasCard::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    handle_->setIcon(QStringLiteral("drag_indicator"), 22, selected_ ? theme.primary : theme.outline);
    // The Arabic name has priority and the English one is used only when it is empty. If both are
    // empty the title is blank, and the attribute code in the subtitle still identifies the field.
    title_->setText(field_.displayNameAr.isEmpty() ? field_.displayNameEn : field_.displayNameAr);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleSmall, 700),
                            selected_ ? theme.primary : theme.onSurface);
    subtitle_->setText(field_.attributeCode + QStringLiteral(" · ") + apiName(field_.type));
    design::applyLabelStyle(subtitle_, design::themeFont(theme, theme.type.bodySmall),
                            theme.onSurfaceVariant.value_or(theme.muted));
    // The text is set even for a badge that is about to be hidden, so a badge shown later already
    // carries the current language.
    required_->setBadge(nuvra::tr("builderBadgeRequired"), design::NuvraBadgeVariant::error);
    required_->setVisible(field_.required);
    inherited_->setBadge(nuvra::tr("builderBadgeInherited"), design::NuvraBadgeVariant::warning);
    inherited_->setVisible(field_.inherited);
    draft_->setBadge(nuvra::tr("builderBadgeDraft"), design::NuvraBadgeVariant::info);
    draft_->setVisible(field_.dirty);
    delete_->setToolTip(nuvra::tr("builderDeleteField"));
    // Border width, border colour and shadow depend on the selection and are drawn by
    // paintEvent(), so changing the child widgets alone would not refresh them.
    update();
}

void FieldCanvasCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) restyle();
}

void FieldCanvasCard::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = selected_ ? 2 : 1;
    // A pen is centred on its outline, so half its width is added to the inset to keep the stroke
    // inside the widget. Unselected, the inset is 1.5 on each side. Selected, it is 2 at the left,
    // top and right and 3 at the bottom.
    const QRectF body = QRectF(rect()).adjusted(width / 2 + 1, width / 2 + 1, -width / 2 - 1, -width / 2 - (selected_ ? 2 : 1));
    // The shadow is painted before the body, which then covers all but its lower edge region.
    if (selected_) {
        QColor shadow = theme.shadow.value_or(QColor(0, 0, 0));
        shadow.setAlphaF(0.18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(body.translated(0, 1), theme.radius.md, theme.radius.md);
    }
    painter.setPen(QPen(selected_ ? theme.primary : theme.outlineVariant, width));
    painter.setBrush(theme.surface);
    painter.drawRoundedRect(body, theme.radius.md, theme.radius.md);
}

void FieldCanvasCard::mousePressEvent(QMouseEvent* event) {
    // The handle's press goes on to the list view, which drags the row.
    if (handle_->geometry().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    // Only a left press arms the tap. Accepting the event keeps it from travelling on to the list
    // view, and makes this card receive the matching release.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void FieldCanvasCard::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs both a left press that began on the card and a release inside it, so dragging
    // off the card before letting go cancels the selection. The flag is cleared before the
    // callback runs.
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (tapped && actions_.select) actions_.select();
}

}  // namespace nuvra::metadata::builder
