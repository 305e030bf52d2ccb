/*
 * Builds modal dialogs and runs them as coroutines that finish when the user closes them. Each one
 * creates its dialog through newDialog, fills a column of widgets, connects the buttons to accept
 * or reject, and then suspends in design::openDialog. That call deletes the dialog, so anything
 * typed by the user has to be copied out by a signal handler before the coroutine resumes.
 */
#include "modules/enterprise_admin/security/presentation/applications/lifecycle_dialogs.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvra::app_registry {

namespace {

const QColor kOrange800(0xEF, 0x6C, 0x00);

// The dialog is attached to the top-level window of the context and takes over its reading
// direction. Without a context it has no parent and runs left to right.
QDialog* newDialog(QWidget* context, const char* name) {
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QLatin1String(name));
    dialog->setModal(true);
    dialog->setLayoutDirection(context ? context->layoutDirection() : Qt::LeftToRight);
    return dialog;
}

QPushButton* textButton(const QString& label, QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    button->setFlat(true);
    // Push buttons inside a QDialog react to Enter by default. Turning this off here and in
    // filledButton means that Enter in the reason field neither confirms nor cancels; a button has
    // to be chosen.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

QPushButton* filledButton(const QString& label, const QColor& fill, QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    button->setAutoDefault(false);
    // The second colour is the fill made lighter, so a disabled button fades while keeping its
    // hue.
    button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:6px 14px;}"
                                         "QPushButton:disabled{background:%2;}")
                              .arg(fill.name(), fill.lighter(150).name()));
    return button;
}

// The context is used only while the dialog is being built and is not touched after the coroutine
// resumes. A confirmed empty field gives an empty string, so callers can tell it from a cancelled
// dialog, which gives no value.
QCoro::Task<std::optional<QString>> askReason(QWidget* context, ReasonDialogTexts texts) {
    QDialog* dialog = newDialog(context, "appReasonDialog");
    dialog->setWindowTitle(texts.title);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(textLabel(texts.title, dialog, true, 16));
    QLabel* message = textLabel(texts.message, dialog);
    message->setWordWrap(true);
    column->addWidget(message);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QStringLiteral("appReasonField"));
    field->setPlaceholderText(texts.hint);
    column->addWidget(field);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* cancel = textButton(eaText("btn_cancel", "إلغاء"), dialog);
    cancel->setObjectName(QStringLiteral("appReasonCancel"));
    QPushButton* confirm = filledButton(texts.confirm, texts.confirmColor, dialog);
    confirm->setObjectName(QStringLiteral("appReasonConfirm"));
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
    // The width is fixed at 460 and the height comes from the content.
    dialog->resize(460, dialog->sizeHint().height());
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(confirm, &QPushButton::clicked, dialog, &QDialog::accept);
    // The text is read before openDialog deletes the dialog.
    auto reason = std::make_shared<QString>();
    // The handler and the coroutine share ownership of the string, so it outlives the dialog and
    // its field. It is filled only on acceptance; "  moved " is stored as "moved".
    QObject::connect(dialog, &QDialog::accepted, dialog, [field, reason] { *reason = field->text().trimmed(); });
    const int code = co_await design::openDialog(dialog);
    // Any result other than Accepted counts as a cancel, whichever way the dialog was closed.
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return *reason;
}

// The dialog only informs: its one button closes it, and the result is ignored. The number is
// displayed as given, so deciding whether the dialog applies is up to the caller.
QCoro::Task<> explainCannotUnregister(QWidget* context, qint64 assignments) {
    QDialog* dialog = newDialog(context, "appCannotUnregisterDialog");
    auto* column = new QVBoxLayout(dialog);
    auto* titleRow = new QHBoxLayout;
    auto* icon = new design::IconView(dialog);
    icon->setIcon(QStringLiteral("warning_amber_rounded"), 24, kOrange800);
    titleRow->addWidget(icon);
    titleRow->addWidget(textLabel(eaText("eaAppCannotUnregisterTitle", "تعذر إلغاء التسجيل"), dialog, true, 16), 1);
    column->addLayout(titleRow);
    // The fallback has the number filled in before the lookup, because it uses a positional %1
    // while the translated text receives the number under the name "count".
    const QString fallback =
        QStringLiteral("لا يمكن إلغاء تسجيل هذا التطبيق لوجود %1 تخصيص منشأة مرتبط به. يرجى إلغاء تخصيص المنشآت أولاً.")
            .arg(assignments);
    QLabel* message = textLabel(
        eaTr(QStringLiteral("eaAppCannotUnregisterMessage"), {{QStringLiteral("count"), QString::number(assignments)}}, fallback),
        dialog);
    message->setObjectName(QStringLiteral("appCannotUnregisterMessage"));
    message->setWordWrap(true);
    column->addWidget(message);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* close = textButton(eaText("btn_close", "إغلاق"), dialog);
    close->setObjectName(QStringLiteral("appCannotUnregisterClose"));
    buttons->addWidget(close);
    column->addLayout(buttons);
    dialog->resize(460, dialog->sizeHint().height());
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    co_await design::openDialog(dialog);
}

}  // namespace nuvra::app_registry
