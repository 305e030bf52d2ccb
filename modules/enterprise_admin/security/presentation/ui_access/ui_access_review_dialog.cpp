/*
 * Shows pending rule changes one per line and asks for confirmation before the caller acts on
 * them. show() creates the dialog, hands it to openDialog and waits on the returned task. The
 * constructor builds the header, the scrolling list and the two buttons, and the change list also
 * decides whether confirming does anything. Cancelling rejects the dialog; confirming accepts it
 * and then runs the caller's callback.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_review_dialog.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::ui_access {

namespace {

// The change's screen text goes into the object name, so a line can be found as, say,
// reviewChange_LAB_RESULTS. The key takes the spare width, which pushes the two rules, such as
// "DENY ➔ ALLOW", to the far end.
QWidget* changeLine(const RuleChange& change, const QColor& primary, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("reviewChange_") + change.screen);
    auto* row = design::paddedRow(line, QMargins(0, 4, 0, 4));
    auto* key = design::makePlainLabel(change.screen, line);
    QFont mono = nuvra::design::fixedPitchFont(QFont());
    mono.setBold(true);
    key->setFont(mono);
    row->addWidget(key, 1);
    auto* moved = design::makePlainLabel(change.oldRule + QStringLiteral(" ➔ ") + change.newRule, line);
    QFont bold = moved->font();
    bold.setBold(true);
    moved->setFont(bold);
    QPalette palette = moved->palette();
    palette.setColor(QPalette::WindowText, primary);
    moved->setPalette(palette);
    row->addWidget(moved);
    return line;
}

}  // namespace

UIAccessMatrixReviewDialog::UIAccessMatrixReviewDialog(std::vector<RuleChange> changes, std::function<void()> onConfirm,
                                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("uiAccessReviewDialog"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    icon->setIcon(QStringLiteral("rate_review"), 22, theme.primary);
    header->addWidget(icon);
    auto* title = design::makePlainLabel(eaTr(QStringLiteral("eaUIMatrixReviewTitle")), this);
    title->setObjectName(QStringLiteral("uiAccessReviewTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(18);
    title->setFont(titleFont);
    header->addWidget(title, 1);
    column->addLayout(header);

    auto* scroll = design::makeFlatScrollArea(this);
    scroll->setFixedWidth(480);
    auto* body = new QWidget(scroll);
    auto* lines = new QVBoxLayout(body);
    // An empty list still gives a complete dialog: one line says there are no changes, and confirm
    // gets no handler further down.
    if (changes.empty()) {
        auto* none = design::makePlainLabel(eaTr(QStringLiteral("secReviewNoChanges")), body);
        none->setObjectName(QStringLiteral("uiAccessReviewEmpty"));
        lines->addWidget(none);
    }
    for (const RuleChange& change : changes) lines->addWidget(changeLine(change, theme.primary, body));
    lines->addStretch();
    // QScrollArea needs the body's layout in place before it takes the widget, which it then owns.
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    design::NuvraButtonParams cancel;
    // A temporary button box supplies Qt's own translated Cancel text. Removing the mnemonic mark
    // turns "&Cancel" into "Cancel".
    cancel.label = QDialogButtonBox(QDialogButtonBox::Cancel).buttons().value(0)->text().remove(u'&');
    cancel.variant = design::NuvraButtonVariant::text;
    cancel.onPressed = [this] { reject(); };
    cancel_ = new design::NuvraButton(cancel, this);
    cancel_->setObjectName(QStringLiteral("uiAccessReviewCancel"));
    actions->addWidget(cancel_);
    design::NuvraButtonParams confirm;
    confirm.label = eaTr(QStringLiteral("secBtnConfirmSave"));
    confirm.icon = QStringLiteral("check");
    if (!changes.empty()) {
        // The callback is moved into the lambda, so the constructor must not use it afterwards.
        // Closing comes before the callback, and the guard turns null once the dialog is
        // destroyed, which skips accept() but not the callback.
        QPointer<UIAccessMatrixReviewDialog> guard(this);
        confirm.onPressed = [guard, onConfirm = std::move(onConfirm)] {
            if (guard) guard->accept();
            // Calling an empty std::function would throw.
            if (onConfirm) onConfirm();
        };
    }
    confirm_ = new design::NuvraButton(confirm, this);
    confirm_->setObjectName(QStringLiteral("uiAccessReviewConfirm"));
    actions->addWidget(confirm_);
    column->addLayout(actions);
    // The height starts at 160 and grows by 32 a change up to 520: 3 changes give 256, while 12
    // would give 544 and are held at 520.
    resize(520, qMin(520, 160 + int(changes.size()) * 32));
}

QCoro::Task<> UIAccessMatrixReviewDialog::show(std::vector<RuleChange> changes, QWidget* context,
                                               std::function<void()> onConfirm) {
    auto* dialog = new UIAccessMatrixReviewDialog(std::move(changes), std::move(onConfirm), context);
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
}

}  // namespace nuvra::ui_access
