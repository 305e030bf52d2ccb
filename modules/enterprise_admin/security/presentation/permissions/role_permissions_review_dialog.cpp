/*
 * Builds a modal dialog that lists permission codes to add and to remove, then asks for
 * confirmation. The constructor composes everything once: a title, a scrolling column of sections
 * made by heading and coloured, and a row of two buttons. Text and icon colours are set only in
 * restyle hooks, which read them from the theme of the widget they belong to. The confirm button
 * carries the callback until it is pressed. show moves its arguments into a new dialog and awaits
 * its opening.
 */
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_review_dialog.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::permissions {

namespace {

using Colour = QColor design::ControlTheme::*;

// The colour comes in as a pointer to a theme member and not as a QColor, so each run of the hook
// reads it afresh from the label's theme. A copied colour would keep the shade of the old theme.
QLabel* coloured(const QString& shown, Colour colour, bool bold, bool mono, QWidget* parent) {
    auto* label = design::plainText(new QLabel(shown, parent), design::TextWrap::words);
    if (mono) {
        QFont font = nuvra::design::fixedPitchFont();
        label->setFont(font);
    }
    design::watchRestyle(label, [label, colour, bold] {
        // name() gives #rrggbb, so an alpha value is dropped. With bold the sheet reads
        // color:#rrggbb;font-weight:bold; and without it the second part is empty.
        label->setStyleSheet(
            QStringLiteral("color:%1;%2")
                .arg((design::controlThemeFor(label).*colour).name(), bold ? QStringLiteral("font-weight:bold;") : QString()));
    });
    return label;
}

// The icon name is captured as a bare pointer and read again on each restyle, so it must outlive
// the view; the string literals passed below do.
QWidget* heading(const char* icon, const QString& shown, Colour colour, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = design::flushRow(row);
    auto* view = new design::IconView(row);
    design::watchRestyle(
        view, [view, icon, colour] { view->setIcon(QString::fromLatin1(icon), 20, design::controlThemeFor(view).*colour); });
    layout->addWidget(view);
    layout->addWidget(coloured(shown, colour, true, false, row), 1);
    return row;
}

// The count is joined on after translation, so the catalog text needs no placeholder: three
// additions give the translated key followed by (3).
QString countedHeading(const char* key, qsizetype count) {
    return eaTr(QString::fromLatin1(key)) + QStringLiteral(" (") + QString::number(count) + u')';
}

}  // namespace

RolePermissionsReviewDialog::RolePermissionsReviewDialog(QStringList additions, QStringList removals,
                                                         std::function<void()> onConfirm, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("rolePermissionsReview"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading("rate_review", eaTr(QStringLiteral("secReviewDialogTitle")), &design::ControlTheme::primary, this));
    auto* scroll = design::makeFlatScrollArea(this);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    auto* content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    // Two empty lists give this single line; if just one list has codes, only its section appears.
    if (additions.isEmpty() && removals.isEmpty()) {
        auto* none =
            coloured(eaTr(QStringLiteral("secReviewNoChanges")), &design::ControlTheme::textPrimary, false, false, content);
        none->setObjectName(QStringLiteral("reviewNoChanges"));
        column->addWidget(none);
    }
    if (!additions.isEmpty()) {
        auto* title =
            heading("add", countedHeading("secReviewAdditions", additions.size()), &design::ControlTheme::primary, content);
        title->setObjectName(QStringLiteral("reviewAdditions"));
        column->addWidget(title);
        for (const QString& code : additions) {
            column->addWidget(coloured(QStringLiteral("+ ") + code, &design::ControlTheme::primary, false, true, content));
        }
        column->addSpacing(12);
    }
    if (!removals.isEmpty()) {
        auto* title =
            heading("remove", countedHeading("secReviewRemovals", removals.size()), &design::ControlTheme::danger, content);
        title->setObjectName(QStringLiteral("reviewRemovals"));
        column->addWidget(title);
        for (const QString& code : removals) {
            column->addWidget(coloured(QStringLiteral("- ") + code, &design::ControlTheme::danger, false, true, content));
        }
    }
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch();
    scroll->setWidget(content);
    // 504 against a content width of 480, which leaves some room at the side for a vertical scroll
    // bar.
    scroll->setMinimumWidth(kContentWidth + 24);
    outer->addWidget(scroll, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    design::NuvraButtonParams cancel;
    cancel.label = eaTr(QStringLiteral("btnCancel"));
    cancel.variant = design::NuvraButtonVariant::text;
    cancel.onPressed = [this] { reject(); };
    cancel_ = new design::NuvraButton(cancel, this);
    actions->addWidget(cancel_);
    design::NuvraButtonParams confirm;
    confirm.label = eaTr(QStringLiteral("secBtnConfirmSave"));
    confirm.icon = QStringLiteral("check");
    // The callback lives in this lambda, which belongs to a child of the dialog. The local copy
    // keeps it and its captures alive even if closing destroys the dialog, so nothing after
    // accept() may touch the dialog or the captured original.
    confirm.onPressed = [this, onConfirm = std::move(onConfirm)] {
        // The dialog goes away on accept; the save runs after it.
        const std::function<void()> save = onConfirm;
        accept();
        // An empty function is skipped, so confirming then just closes the dialog.
        if (save) save();
    };
    confirm_ = new design::NuvraButton(confirm, this);
    actions->addWidget(confirm_);
    outer->addLayout(actions);
    resize(kContentWidth + 48, 420);
}

QCoro::Task<> RolePermissionsReviewDialog::show(QStringList additions, QWidget* context, std::function<void()> onConfirm,
                                                QStringList removals) {
    auto opening = design::openDialog(
        new RolePermissionsReviewDialog(std::move(additions), std::move(removals), std::move(onConfirm), context));
    co_await std::move(opening);
}

}  // namespace nuvra::permissions
