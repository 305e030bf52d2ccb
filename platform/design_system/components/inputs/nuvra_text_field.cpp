/*
 * Stacks a caption, an editor and an error line, where the editor is a single-line or a multi-line
 * widget chosen by maxLines. buildEditor() swaps the editor only when that choice changes, and
 * restyle() then applies all parameters and theme values to whichever one exists. User edits go
 * through edited() to the controller and then to onChanged; controller changes come back through
 * followController(). Programmatic text must not look like typing, which is why signals are
 * blocked around several of the writes.
 */
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include "platform/design_system/components/inputs/field_style.h"
#include "platform/design_system/components/inputs/nuvra_line_edit.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/text_controller.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra::design {

NuvraTextField::NuvraTextField(NuvraTextFieldParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = design::flushColumn(this);
    caption_ = makePlainLabel({});
    caption_->setObjectName(QStringLiteral("nuvra_text_field_label"));
    error_ = makePlainLabel({});
    error_->setObjectName(QStringLiteral("nuvra_text_field_error"));
    error_->setWordWrap(true);
    column->addWidget(caption_);
    // The column holds only the caption at this point, so the editor lands at index 1 and the
    // error label added next ends up below it.
    buildEditor();
    column->addWidget(error_);
    watchRestyle(this, [this] { restyle(); });
    followController();
    restyle();
}

void NuvraTextField::followController() {
    // Set from state without re-triggering edits.
    if (!params_.controller) return;
    // The handler looks up line_ and multi_ when it runs, so the connection stays valid after
    // buildEditor() replaces the editor.
    connect(params_.controller.get(), &NuvraTextController::textChanged, this, [this](const QString& t) {
        if (line_ && line_->text() != t) line_->setText(t);
        if (multi_ && multi_->toPlainText() != t) {
            // QPlainTextEdit emits textChanged for programmatic changes too, so without the
            // blocker this would run edited() and call onChanged. The line edit needs none, as its
            // textEdited is silent on setText().
            const QSignalBlocker block(multi_);
            multi_->setPlainText(t);
        }
    });
}

void NuvraTextField::buildEditor() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    const bool wantsMulti = params_.maxLines > 1;
    // Keeps the present editor if it is already the right kind. Going from maxLines 3 to 5 returns
    // here, while 1 to 3 rebuilds; on the first call both pointers are null, so the second test
    // lets the build go ahead.
    if (wantsMulti == bool(multi_) && (line_ || multi_)) return;
    delete line_;
    delete multi_;
    line_ = nullptr;
    multi_ = nullptr;
    // Both actions belong to the line edit and were deleted with it, so the pointers must be
    // cleared before restyle() deletes them again.
    prefix_ = nullptr;
    suffix_ = nullptr;
    QWidget* editor = nullptr;
    if (wantsMulti) {
        multi_ = new QPlainTextEdit;
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] { edited(multi_->toPlainText()); });
        editor = multi_;
    } else {
        line_ = new NuvraLineEdit;
        connect(line_, &QLineEdit::textEdited, this, [this](const QString& t) { edited(t); });
        connect(line_, &QLineEdit::returnPressed, this, [this] {
            if (params_.onSubmitted) params_.onSubmitted(line_->text());
        });
        editor = line_;
    }
    editor->setObjectName(QStringLiteral("nuvra_text_field_input"));
    // Deleting the old editor took it out of the layout, so index 1 is again the place between
    // caption and error.
    column->insertWidget(1, editor);
    // The initial text: the controller's, else the initial value.
    const QString initial = params_.controller ? params_.controller->text() : params_.initialValue.value_or(QString());
    if (line_) line_->setText(initial);
    if (multi_) {
        const QSignalBlocker block(multi_);
        multi_->setPlainText(initial);
    }
}

void NuvraTextField::setParams(NuvraTextFieldParams params) {
    // This copy keeps the old controller alive past the move, so that it can be compared and
    // disconnected below.
    const auto oldController = params_.controller;
    params_ = std::move(params);
    buildEditor();
    // With an unchanged controller the existing connection still serves. A new one hands its text
    // to the editor at once; when the controller is removed, the editor keeps the text it shows.
    if (params_.controller != oldController) {
        if (oldController) disconnect(oldController.get(), nullptr, this, nullptr);
        followController();
        if (params_.controller) {
            const QString t = params_.controller->text();
            if (line_) line_->setText(t);
            if (multi_) {
                const QSignalBlocker block(multi_);
                multi_->setPlainText(t);
            }
        }
    }
    restyle();
}

// The controller takes the text with its signals blocked, so the change does not come back to the
// editor, and it is current by the time onChanged runs.
void NuvraTextField::edited(const QString& text) {
    if (params_.controller) {
        const QSignalBlocker block(params_.controller.get());
        params_.controller->setText(text);
    }
    if (params_.onChanged) params_.onChanged(text);
}

// After buildEditor() exactly one of line_ and multi_ is set, so a null line_ means the multi-line
// editor is there.
QString NuvraTextField::text() const { return line_ ? line_->text() : multi_->toPlainText(); }

QWidget* NuvraTextField::editor() const { return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_); }

// Without a validator the field counts as valid. The result is stored, so later restyles keep
// showing it until the next validate() call replaces it.
bool NuvraTextField::validate() {
    validationError_ = params_.validator ? params_.validator(text()) : std::nullopt;
    restyle();
    return !validationError_;
}

// An empty text hides the label just as a missing one does.
void NuvraTextField::showError(const std::optional<QString>& error) {
    error_->setVisible(error.has_value() && !error->isEmpty());
    error_->setText(error.value_or(QString()));
}

void NuvraTextField::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(int(theme.spacing.xs));
    caption_->setText(params_.label);
    caption_->setVisible(!params_.label.isEmpty());
    applyLabelStyle(caption_, themeFont(theme, theme.type.labelMedium), theme.primary);
    applyLabelStyle(error_, themeFont(theme, theme.type.bodySmall), theme.error);
    // The validator's error takes precedence over the caller's errorText.
    const std::optional<QString> error = validationError_ ? validationError_ : params_.errorText;
    showError(error);

    const bool hasError = error.has_value() && !error->isEmpty();
    const QColor border = hasError ? theme.error : theme.inputBorder;
    const QColor focus = hasError ? theme.error : theme.primary;
    QWidget* field = editor();
    const QFont bodyFont = themeFont(theme, theme.type.bodyMedium);
    field->setFont(bodyFont);
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, theme.subtle);
    field->setPalette(palette);
    if (params_.textDirection)
        field->setLayoutDirection(*params_.textDirection);
    else
        field->unsetLayoutDirection();
    field->setProperty("autofillHints", params_.autofillHints);

    if (line_) {
        line_->setStyleSheet(
            outlinedFieldSheet("QLineEdit", theme, theme.surface, border, focus, theme.radius.md, theme.onSurface, 12));
        line_->setMinimumHeight(int(theme.density.controlHeight));
        line_->setPlaceholderText(params_.hint.value_or(QString()));
        line_->setEchoMode(params_.obscureText ? QLineEdit::Password : QLineEdit::Normal);
        line_->setReadOnly(params_.readOnly);
        line_->setAlignment(params_.textAlign);
        Qt::InputMethodHints hints = Qt::ImhNone;
        if (params_.keyboardType == NuvraKeyboardType::number) hints |= Qt::ImhFormattedNumbersOnly;
        if (params_.keyboardType == NuvraKeyboardType::emailAddress) hints |= Qt::ImhEmailCharactersOnly;
        // Added on top of the keyboard type's hints, so a hidden number field carries both sets.
        if (params_.obscureText) hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
        if (params_.preferUppercase) hints |= Qt::ImhPreferUppercase;
        line_->setInputMethodHints(hints);
        // The icons are made anew on each restyle, which validate() also triggers, so a pointer
        // from suffixAction() must not be kept across such calls.
        delete prefix_;
        delete suffix_;
        prefix_ = nullptr;
        suffix_ = nullptr;
        if (!params_.prefixIcon.isEmpty()) {
            prefix_ = line_->addAction(themedIcon(params_.prefixIcon, 20, theme.muted), QLineEdit::LeadingPosition);
        }
        if (!params_.suffixIcon.isEmpty()) {
            suffix_ = line_->addAction(themedIcon(params_.suffixIcon, 20, theme.muted), QLineEdit::TrailingPosition);
            suffix_->setObjectName(QStringLiteral("nuvra_text_field_suffix"));
            if (params_.onSuffixTap) {
                connect(suffix_, &QAction::triggered, this, [this] {
                    if (params_.onSuffixTap) params_.onSuffixTap();
                });
            }
        }
    } else {
        multi_->setStyleSheet(
            outlinedFieldSheet("QPlainTextEdit", theme, theme.surface, border, focus, theme.radius.md, theme.onSurface, 8));
        multi_->setPlaceholderText(params_.hint.value_or(QString()));
        multi_->setReadOnly(params_.readOnly);
        const int line = QFontMetrics(bodyFont).lineSpacing();
        const int minLines = std::max(1, params_.minLines.value_or(1));
        // Height is lines times line spacing plus 20, never below the control height. With a
        // spacing of 18, minLines 2 gives 56 and maxLines 5 gives 110.
        multi_->setMinimumHeight(std::max(int(theme.density.controlHeight), minLines * line + 20));
        multi_->setMaximumHeight(std::max(int(theme.density.controlHeight), params_.maxLines * line + 20));
    }
}

}  // namespace nuvra::design
