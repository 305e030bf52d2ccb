/*
 * Lays out the shared frame of the write dialogs and runs their saves. A derived constructor fills
 * form() and calls setSubmit(); a press then runs its save(), which can pass a write to
 * saveRevisioned(). That coroutine switches the saving state, keeps the answer or shows the
 * failure, and refreshes revision_ after a conflict. Texts registered through translated() are
 * applied at once and again on a language change.
 */
#include "platform/tasks/screens/task_detail/task_write_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskWriteDialog::TaskWriteDialog(const QString& objectName, const QString& titleKey, int width, ErrorPlace place, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    translated(titleKey, [this](const QString& text) { setWindowTitle(text); });
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    translated(titleKey, [title](const QString& text) { title->setText(text); });
    title->setObjectName(QStringLiteral("task_dialog_title"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    layout->addWidget(title);
    auto* scroll = design::makeFlatScrollArea(this);
    auto* body = new QWidget(scroll);
    body->setFixedWidth(width);
    form_ = design::flushColumn(body);
    scroll->setWidget(body);
    scroll->setMinimumWidth(width + 4);
    layout->addWidget(scroll, 1);
    error_ = design::plainText(new QLabel(this), design::TextWrap::words);
    error_->setObjectName(QStringLiteral("task_dialog_error"));
    error_->hide();
    // A banner enters the form while it is still empty, so it stands above the fields and scrolls
    // with them. The other kind sits outside the scroll area and stays in view.
    if (place == ErrorPlace::banner) {
        error_->setStyleSheet(QStringLiteral("background: #F9DEDC; color: #410E0B; padding: 8px; border-radius: 4px;"));
        form_->addWidget(error_);
    } else {
        error_->setStyleSheet(QStringLiteral("color: #B3261E;"));
        layout->addWidget(error_);
    }
    // This row has to remain the last item of the outer layout, because setSubmit() finds it by
    // that position.
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new design::NuvraButton({.onPressed = [this] { reject(); }, .variant = design::NuvraButtonVariant::text}, this);
    translated(QStringLiteral("taskHubCancel"),
               [this](const QString& text) { cancel_->setParams(cancel_->params().copyWith({.label = text})); });
    cancel_->setObjectName(QStringLiteral("btn_task_dialog_cancel"));
    actions->addWidget(cancel_);
    layout->addLayout(actions);
}

void TaskWriteDialog::setSubmit(const QString& labelKey, const QString& icon, bool destructive) {
    submitLabel_ = t(labelKey);
    submit_ = new design::NuvraButton(
        {.label = submitLabel_,
         .onPressed = [this] { fireAndForget(save(), QStringLiteral("save a task dialog")); },
         .variant = destructive ? design::NuvraButtonVariant::destructive : design::NuvraButtonVariant::primary,
         .icon = icon},
        this);
    submit_->setObjectName(QStringLiteral("btn_task_dialog_submit"));
    static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->addWidget(submit_);
    translated(labelKey, [this](const QString& text) {
        submitLabel_ = text;
        submit_->setParams(submit_->params().copyWith({.label = text}));
    });
}

// `apply` is kept as long as the dialog, so the widgets it captures have to live that long too.
void TaskWriteDialog::translated(const QString& key, std::function<void(const QString&)> apply) {
    apply(t(key));
    texts_.emplace_back(key, std::move(apply));
}

void TaskWriteDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    for (const auto& [key, apply] : texts_) apply(t(key));
    // Runs after the registered texts, so an override sees them already in the new language.
    retranslate();
}

QString TaskWriteDialog::errorText() const { return error_->text(); }

// No value hides the line and empties it, so errorText() is empty again when a new attempt starts.
void TaskWriteDialog::setError(const std::optional<QString>& text) {
    error_->setText(text.value_or(QString()));
    error_->setVisible(text.has_value());
}

// While saving, cancel gets an empty handler and submit its loading state; savingChanged() comes
// last, when isSaving() already gives the new value.
void TaskWriteDialog::setSaving(bool saving) {
    saving_ = saving;
    cancel_->setParams(cancel_->params().copyWith(
        {.onPressed = saving ? std::function<void()>() : std::function<void()>([this] { reject(); })}));
    if (submit_) submit_->setParams(submit_->params().copyWith({.isLoading = saving}));
    savingChanged();
}

void TaskWriteDialog::addCaption(const QString& key) {
    auto* caption = design::plainText(new QLabel(form_->parentWidget()));
    translated(key, [caption](const QString& text) { caption->setText(text); });
    form_->addWidget(caption);
}

QPlainTextEdit* TaskWriteDialog::addMultiLine(const QString& labelKey, int minLines, int maxLines) {
    addCaption(labelKey);
    auto* input = new QPlainTextEdit(form_->parentWidget());
    translated(labelKey, [input](const QString& text) { input->setPlaceholderText(text); });
    // Heights are whole text lines plus document margin and frame on both sides. With a line of
    // 16, a margin of 4 and a frame of 1, three to five lines give 3 * 16 + 10 = 58 to 5 * 16 + 10
    // = 90.
    const int line = input->fontMetrics().lineSpacing();
    const int frame = 2 * int(input->document()->documentMargin()) + 2 * input->frameWidth();
    input->setMinimumHeight(minLines * line + frame);
    input->setMaximumHeight(maxLines * line + frame);
    form_->addWidget(input);
    return input;
}

QCoro::Task<> TaskWriteDialog::saveRevisioned(RevisionedWrite write, TaskDialogInputs::Reload reload) {
    // The dialog may be deleted while a request runs, so `self` is checked after each co_await
    // before a member is touched.
    QPointer<TaskWriteDialog> self(this);
    setError(std::nullopt);
    setSaving(true);
    bool conflict = false;
    try {
        auto writing = write(revision_);
        PlatformTaskModel answer = co_await std::move(writing);
        if (!self) co_return;
        // The result is stored before accept(), since answerOfWriteDialog() reads it in the
        // accepted signal.
        taskResult_ = std::move(answer);
        setSaving(false);
        accept();
        co_return;
    } catch (const std::exception& error) {
        if (!self) co_return;
        setError(task_detail_text::saveFailureText(error));
        // Only remembered here, because co_await is not allowed inside a catch handler.
        conflict = task_detail_text::isRevisionConflict(error);
    }
    if (conflict && reload) {
        auto reloading = reload();
        const std::optional<PlatformTaskModel> fresh = co_await std::move(reloading);
        if (!self) co_return;
        if (fresh) {
            // The next attempt sends this revision: opened with 4 and reloaded with 9, the retry
            // carries 9. If the reload brings no task, the old one stays.
            revision_ = fresh->revision;
            conflictReloaded(*fresh);
        }
    }
    // Saving lasts through the reload, so the user cannot retry with the outdated revision.
    setSaving(false);
}

// Escape and the window's close button also arrive here, so this one check keeps the dialog open
// during a save.
void TaskWriteDialog::reject() {
    if (!saving_) QDialog::reject();
}

}  // namespace nuvra
