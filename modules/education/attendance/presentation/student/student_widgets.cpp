/*
 * Small factories that give pages and dialogs the same labels, cards, columns, error panels and
 * action rows. Most build on the design system and return a new object without a parent, so the
 * caller takes it over by placing it in a layout or widget. The larger ones reuse the smaller: a
 * heading starts as a plain label, and an error panel is placed in a centred box.
 */
#include "modules/education/attendance/presentation/student/student_widgets.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

QLabel* plainLabel(const QString& text, const QColor& colour, bool bold) {
    auto* label = design::plainText(new QLabel(text), design::TextWrap::words);
    // An invalid colour, which is the default, sets no style sheet, so the label keeps the colour
    // it would otherwise have.
    if (colour.isValid()) label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLabel* sectionHeading(const QString& key, bool bold) {
    auto* label = plainLabel(EducationText::et(key), {}, bold);
    QFont font = label->font();
    // The size is relative to the label's font, so a 10 point font becomes 11. Copying the label's
    // font first keeps the bold set by plainLabel.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    label->setFont(font);
    label->setContentsMargins(0, 8, 0, 4);
    return label;
}

design::NuvraCard* raisedCard(QWidget* body, std::function<void()> onTap) {
    // The bottom margin of 8 separates cards stacked in a column without spacing of its own.
    return new design::NuvraCard(
        body,
        {.margin = QMargins(0, 0, 0, 8), .onTap = std::move(onTap), .style = {.variant = design::NuvraCardVariant::raised}});
}

design::NuvraCard* namedCard(QWidget* body, const QString& name) {
    auto* card = new design::NuvraCard(body);
    card->setObjectName(name);
    return card;
}

QVBoxLayout* paddedColumn(QWidget* content, std::optional<int> spacing) {
    return design::paddedColumn(content, QMargins(16, 16, 16, 16), spacing);
}

// The heading row holds only the icon on return; the caller appends the title to `heading` and
// further rows to `column`. Placing `body` in a parent hands over all three.
IconHeadedColumn iconHeadedColumn(const QString& icon, int size, const QColor& colour, Qt::Alignment iconAlignment) {
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    auto* heading = new QHBoxLayout;
    column->addLayout(heading);
    auto* view = new design::IconView;
    view->setIcon(icon, size, colour);
    heading->addWidget(view, 0, iconAlignment);
    return {body, column, heading};
}

QWidget* centredBox(QWidget* child) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addStretch();
    // The equal stretches centre the child vertically, and the alignment keeps it at its preferred
    // width instead of filling the row.
    layout->addWidget(child, 0, Qt::AlignCenter);
    layout->addStretch();
    return box;
}

void addStatusBadge(design::FlowLayout* row, const QString& status, const QString& text) {
    row->addWidget(new design::NuvraStatusBadge(status, text));
}

QWidget* errorPanel(std::exception_ptr error, std::function<void()> retry) {
    auto* panel = new design::NuvraEmptyState({.title = educationErrorText(error),
                                               .message = {},
                                               .icon = QStringLiteral("error_outline"),
                                               .actionLabel = EducationText::et(QStringLiteral("edu_retry")),
                                               .onAction = std::move(retry)});
    // The name belongs to the inner panel, not to the returned box, so look it up among the box's
    // children.
    panel->setObjectName(QStringLiteral("load_error"));
    return centredBox(panel);
}

QHBoxLayout* dialogActionsRow(QDialog* dialog, design::NuvraButtonVariant cancelVariant, const QString& cancelName) {
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    // The button is a child of the dialog, so the raw pointer its handler captures stays valid for
    // as long as the button exists. The returned row has no parent yet and must be added to the
    // dialog's layout.
    auto* cancel = new design::NuvraButton(
        {.label = edutext::et("edu_cancel"), .onPressed = [dialog] { dialog->reject(); }, .variant = cancelVariant}, dialog);
    if (!cancelName.isEmpty()) cancel->setObjectName(cancelName);
    actions->addWidget(cancel);
    return actions;
}

}  // namespace nuvra::attendance
