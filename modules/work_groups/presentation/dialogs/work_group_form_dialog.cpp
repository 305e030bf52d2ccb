/*
 * Collects a name and an optional description, creates the work group on the server and then
 * activates it. present() opens the dialog and waits for it to finish, while submit() does the
 * network work and render() redraws the banner and button from error_ and submitting_. A refused
 * creation leaves the dialog open with the reason shown. Once creation has succeeded the dialog
 * closes as accepted, even when activation fails, and present() then warns that the group is still
 * a draft.
 */
#include "modules/work_groups/presentation/dialogs/work_group_form_dialog.h"

#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "modules/work_groups/presentation/dialogs/dialog_buttons.h"
#include "modules/work_groups/presentation/dialogs/dialog_header.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QUuid>
#include <QVBoxLayout>

namespace nuvra {

using namespace work_groups_ui;

WorkGroupFormDialog::WorkGroupFormDialog(QString tenantId, QString facilityId, WorkGroupFacadeService service, QWidget* parent)
    : QDialog(parent), tenantId_(std::move(tenantId)), facilityId_(std::move(facilityId)), service_(std::move(service)) {
    setObjectName(QStringLiteral("work_group_form_dialog"));
    setModal(true);
    setMaximumWidth(520);
    resize(520, sizeHint().height());
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::paddedColumn(this, QMargins(20, 16, 20, 20), int(theme.spacing.md));
    column->addWidget(dialogHeader(QStringLiteral("groups"), wgTr("btn_create_work_group"), {}, this, [this] { reject(); }));
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    banner_ = plainLabel(QString(), this, QStringLiteral("work_group_form_error"));
    banner_->setWordWrap(true);
    QFont bannerFont = banner_->font();
    bannerFont.setPointSize(13);
    banner_->setFont(bannerFont);
    banner_->setStyleSheet(chipStyle(theme.danger, 0.10, 0.30, int(theme.radius.md)) + QStringLiteral("padding:10px;"));
    column->addWidget(banner_);

    design::NuvraTextFieldParams name;
    name.label = wgTr("lbl_group_name");
    // Judges the trimmed text, so a name of three spaces is refused just like an empty one.
    name.validator = [](const QString& text) -> std::optional<QString> {
        if (text.trimmed().isEmpty()) return platformTr("name_required");
        return std::nullopt;
    };
    name_ = new design::NuvraTextField(std::move(name), this);
    name_->setObjectName(QStringLiteral("work_group_name"));
    column->addWidget(name_);
    design::NuvraTextFieldParams description;
    description.label = wgTr("lbl_description");
    description.maxLines = 3;
    description.minLines = 3;
    description_ = new design::NuvraTextField(std::move(description), this);
    description_->setObjectName(QStringLiteral("work_group_description"));
    column->addWidget(description_);

    // Cancel goes through reject(), so accepted is not emitted and present() returns an empty
    // optional.
    create_ = addCancelAndPrimary(
        column, this, [this] { reject(); }, design::NuvraButtonVariant::outlined, QStringLiteral("btn_cancel"),
        QStringLiteral("btn_create_work_group"));
    // Needs banner_ and create_ to exist already; it also gives the create button its press
    // handler.
    render();
}

void WorkGroupFormDialog::render() {
    banner_->setVisible(error_.has_value());
    banner_->setText(error_.value_or(QString()));
    design::NuvraButtonParams create;
    create.label = submitting_ ? QStringLiteral("...") : wgTr("btn_create_work_group");
    create.icon = QStringLiteral("add");
    // The handler stays in place during a submission; the submitting_ test at the top of submit()
    // is what swallows a second press.
    create.onPressed = [this] { fireAndForget(submit(), QStringLiteral("work group create")); };
    create_->setParams(std::move(create));
}

QCoro::Task<> WorkGroupFormDialog::submit() {
    if (submitting_) co_return;
    // Checked before submitting_ is set, so an invalid name leaves the form ready for another try.
    if (!name_->validate()) co_return;
    submitting_ = true;
    error_.reset();
    render();
    // The dialog can be destroyed while a request is pending. Everything the two calls need is
    // copied into locals, and members are touched after an await only once self has been tested.
    QPointer<WorkGroupFormDialog> self(this);
    WorkGroupFacadeService service = service_;
    const QString facilityId = facilityId_;
    const QString tenantId = tenantId_;
    WorkGroupCreateDTO group;
    // A new uuid is made for each attempt, so a retry after a refusal does not reuse the previous
    // one.
    group.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    group.tenantId = tenantId;
    group.facilityId = facilityId;
    group.name = name_->text().trimmed();
    group.code = QString();  // "WG-" and the uuid's first eight characters
    group.description = description_->text().trimmed();
    group.scopeId = facilityId;
    std::optional<WorkGroupDTO> created;
    try {
        auto creating = service.createWorkGroup(group);
        created = co_await std::move(creating);
    } catch (...) {
        // The exception has to be read inside the handler, because std::current_exception() is
        // null once the handler is left.
        const QString text = withoutAnyExceptionPrefix(nuvra::errorText(std::current_exception())).trimmed();
        if (!self) co_return;
        // Releases the guard so the user can correct the name and submit again from the same
        // dialog.
        submitting_ = false;
        error_ = text;
        render();
        co_return;
    }
    // Starts as the created draft and is replaced only when activation answers, so a failed
    // activation still yields a usable group.
    WorkGroupDTO answer = *created;
    bool activationFailed = false;
    try {
        // Uses the uuid from the server's reply and no dialog members, so activation goes ahead
        // even if the dialog has gone meanwhile.
        auto activating = service.activateWorkGroup(created->uuid, facilityId, tenantId);
        answer = co_await std::move(activating);
    } catch (...) {
        // Only recorded, not shown in the banner: the group already exists, and submitting again
        // would create a second one.
        activationFailed = true;
    }
    if (!self) co_return;
    // Both fields must be set before accept(), which emits accepted synchronously; the handler in
    // present() reads them at that moment.
    result_ = std::move(answer);
    activationFailed_ = activationFailed;
    accept();
}

QCoro::Task<std::optional<WorkGroupDTO>> WorkGroupFormDialog::present(QWidget* context, QString tenantId, QString facilityId,
                                                                      WorkGroupFacadeService service) {
    QPointer<QWidget> owner(context);
    QPointer<WorkGroupFormDialog> dialog(
        new WorkGroupFormDialog(std::move(tenantId), std::move(facilityId), std::move(service), context));
    // The result outlives the dialog, which deletes itself when it finishes.
    std::optional<WorkGroupDTO> result;
    bool stayedDraft = false;
    // The references point into this coroutine's frame, which stays alive across the await below.
    // Using the dialog as context ends the connection with it.
    QObject::connect(dialog, &QDialog::accepted, dialog, [&result, &stayedDraft, d = dialog.data()] {
        result = d->result();
        stayedDraft = d->activationFailed();
    });
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    // The owner is tested because the widget beneath may have been destroyed while the dialog was
    // open.
    if (result && stayedDraft && owner) {
        design::NuvraSnackBar::show(owner, design::NuvraSnackBarType::warning, wgTr("msg_group_stayed_draft"));
    }
    co_return result;
}

}  // namespace nuvra
