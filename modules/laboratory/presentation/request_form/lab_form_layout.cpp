/*
 * Layout pieces shared by the sections of the request form. The responsive row switches between
 * side by side and stacked as its own width changes, keeping the same child widgets throughout.
 * The section helpers wrap a body in a titled card, and the rest tint a panel or look up the
 * form's texts.
 */
#include "modules/laboratory/presentation/request_form/lab_form_layout.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>

namespace nuvra::lab {

LabResponsiveRow::LabResponsiveRow(std::vector<QWidget*> children, std::vector<int> weights, QWidget* parent)
    : QWidget(parent),
      layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      children_(std::move(children)),
      weights_(std::move(weights)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(12);
    for (size_t i = 0; i < children_.size(); ++i) layout_->addWidget(children_[i], i < weights_.size() ? weights_[i] : 1);
    // Sets direction and stretch at once, so the row is consistent before its first resize event.
    place(width());
}

bool LabResponsiveRow::isRow() const { return layout_->direction() == QBoxLayout::LeftToRight; }

void LabResponsiveRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place(event->size().width());
}

// Stretch works along the layout's direction, so the weights are cleared when stacked; otherwise
// they would share out height. With weights 2 and 1, a 600 wide row has 588 left after the 12 gap,
// about 392 and 196 if the children's size limits allow. At 599 it stacks.
void LabResponsiveRow::place(int width) {
    const bool row = formFieldsInRow(width);
    layout_->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (size_t i = 0; i < children_.size(); ++i) {
        // The index fits because the children are the layout's sole items, added in this order. A
        // child without a weight gets stretch 0.
        layout_->setStretch(int(i), row && i < weights_.size() ? weights_[i] : 0);
    }
}

// Colours are taken from the parent's theme when the card is built and are not updated here later.
QWidget* labFormSection(const QString& title, const QString& icon, QWidget* body, QWidget* parent) {
    auto* content = new QWidget;
    auto* column = design::flushColumn(content, 10);
    auto* head = new QHBoxLayout;
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* glyph = new design::IconView;
    glyph->setIcon(icon, 20, theme.primary);
    auto* caption = design::plainText(new QLabel(title));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    head->addWidget(glyph);
    head->addWidget(caption, 1);
    column->addLayout(head);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme.outlineVariant.name()));
    column->addWidget(divider);
    column->addWidget(body);
    return new design::NuvraCard(content, {}, parent);
}

void labFillWithFormSection(QWidget* section, const char* titleKey, const QString& glyph, QWidget* body) {
    design::flushColumn(section)->addWidget(labFormSection(labFormText(QString::fromLatin1(titleKey)), glyph, body, section));
}

void labTintPanel(QWidget* panel, const QColor& color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    // A plain child widget does not paint its Window colour unless this is on, so the palette
    // change alone would not show.
    panel->setAutoFillBackground(true);
}

QString labFormText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

}  // namespace nuvra::lab
