/*
 * Draws the shared pieces of the assignment lists: labels, avatars, whole rows, list messages and
 * dividers. Each function builds a new widget under the parent it is given and keeps no state, so
 * callers change what is shown by building the piece again. Colours come from the parent's control
 * theme at the moment of the call. The larger pieces use plainLabel for their text and move the
 * caller's callback into the button they create.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_view_parts.h"

#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::role_assignments {

// A `pixels` of 0 keeps the label's own font size, because setPixelSize accepts positive sizes
// only. Text wraps at words unless the caller turns that off afterwards, as assignmentRow does for
// the code and the expiry mark.
QLabel* plainLabel(const QString& shown, QWidget* parent, int pixels, bool bold) {
    auto* label = design::plainText(new QLabel(shown, parent), design::TextWrap::words);
    QFont font = label->font();
    if (pixels > 0) font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QWidget* avatar(const QString& letter, const QString& icon, QWidget* parent, int diameter) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // A set icon wins: `letter` and `diameter` then play no part, and the size comes from the
    // fixed numbers below.
    if (!icon.isEmpty()) {
        auto* view = new design::IconView(parent);
        view->setIcon(icon, 20, theme.primary);
        view->setDisc(theme.primaryContainer.value_or(theme.surface), 8);
        return view;
    }
    auto* label = design::plainText(new QLabel(letter, parent));
    label->setObjectName(QStringLiteral("assignmentAvatar"));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(diameter, diameter);
    // Half the side as radius turns the square label into a circle: 36 gives 18, and the 24 used
    // for account chips gives 12.
    label->setStyleSheet(
        QStringLiteral("QLabel { border-radius: %1px; background: %2; color: %3; font-weight: bold; }")
            .arg(QString::number(diameter / 2), theme.primaryContainer.value_or(theme.surface).name(), theme.primary.name()));
    return label;
}

// `params.leading` must not be null, since it is used at once. The parameters come by value so
// that the callback can be moved out of them.
QWidget* assignmentRow(AssignmentRowParams params, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("assignmentRow"));
    auto* line = design::paddedRow(row, QMargins(8, 8, 8, 8), 12);
    // The caller built this widget before the row existed. From here the row owns it and deletes
    // it with itself.
    params.leading->setParent(row);
    line->addWidget(params.leading, 0, Qt::AlignTop);
    auto* body = new QVBoxLayout;
    body->setSpacing(4);
    auto* title = plainLabel(params.title, row, 0, true);
    title->setObjectName(QStringLiteral("assignmentTitle"));
    // A Latin role or person name sits beside its icon in a right-to-left row too.
    design::alignToStartEdge(title, row);
    body->addWidget(title);
    // Made without a parent because `row` already has its one top-level layout; addLayout nests
    // this one in `body` further down.
    auto* details = new design::FlowLayout(nullptr, 8, 4);
    // Unset means no code label at all, while a set but empty string still adds one.
    if (params.code) {
        auto* code = plainLabel(*params.code, row);
        code->setObjectName(QStringLiteral("assignmentCode"));
        code->setWordWrap(false);
        details->addWidget(code);
    }
    auto* badge = new design::NuvraBadge(params.scopeText, design::NuvraBadgeVariant::info, row);
    badge->setObjectName(QStringLiteral("assignmentScope"));
    details->addWidget(badge);
    if (params.expired) {
        auto* expired = plainLabel(texts::expired(), row);
        expired->setObjectName(QStringLiteral("assignmentExpired"));
        expired->setWordWrap(false);
        expired->setStyleSheet(QStringLiteral("color: %1;").arg(theme.error.name()));
        details->addWidget(expired);
    }
    body->addLayout(details);
    line->addLayout(body, 1);
    design::NuvraIconButtonParams revoke;
    revoke.icon = QStringLiteral("delete");
    revoke.tooltip = params.revokeTooltip;
    revoke.color = theme.error;
    revoke.onPressed = std::move(params.onRevoke);
    auto* revokeButton = new design::NuvraIconButton(revoke, row);
    revokeButton->setObjectName(QStringLiteral("assignmentRevoke"));
    line->addWidget(revokeButton, 0, Qt::AlignVCenter);
    return row;
}

QWidget* listMessage(const QString& icon, std::optional<QColor> iconColor, const QString& message, QWidget* parent,
                     const QString& actionText, std::function<void()> onAction) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* box = new QWidget(parent);
    auto* column = design::paddedColumn(box, QMargins(16, 24, 16, 24), 8);
    auto* view = new design::IconView(box);
    // The colour falls back in steps: the caller's, then the theme's onSurfaceVariant, then
    // textSecondary.
    view->setIcon(icon, 40, iconColor.value_or(theme.onSurfaceVariant.value_or(theme.textSecondary)));
    column->addWidget(view, 0, Qt::AlignHCenter);
    auto* text = plainLabel(message, box);
    text->setObjectName(QStringLiteral("assignmentListMessage"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    // The callback decides whether a button appears, not the text: `actionText` without `onAction`
    // shows nothing.
    if (onAction) {
        design::NuvraButtonParams action;
        action.label = actionText;
        action.icon = QStringLiteral("refresh");
        action.variant = design::NuvraButtonVariant::text;
        action.onPressed = std::move(onAction);
        auto* button = new design::NuvraButton(action, box);
        button->setObjectName(QStringLiteral("assignmentListRetry"));
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    return box;
}

QWidget* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    // With the border off, the background colour alone paints the one-pixel line.
    line->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(design::controlThemeFor(parent).outlineVariant.name()));
    return line;
}

}  // namespace nuvra::role_assignments
