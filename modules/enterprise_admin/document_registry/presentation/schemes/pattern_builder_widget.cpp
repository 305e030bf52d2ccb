/*
 * Shows the pattern tokens as chips and a live sample number for a QLineEdit that the caller
 * supplies. A chip click runs insertToken, which packs the field's text and caret into a
 * PatternEdit, lets insertPatternToken work out the result and writes it back; the field's
 * textChanged signal then refreshes the preview, just as it does for typing. An event filter on
 * the field sets hasCaret_, which decides between appending a token and placing it at the caret.
 * Colours are set in restyle and captions in retranslate, so either can be repeated alone.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/pattern_builder_widget.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/pattern_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace nuvra {

// The field is neither reparented nor owned here. Only its raw pointer is kept, so it has to
// outlive every later chip click and preview update.
PatternBuilderWidget::PatternBuilderWidget(QLineEdit* patternEditor, QString prefix, QString suffix, int padding, QWidget* parent)
    : QWidget(parent), editor_(patternEditor), prefix_(std::move(prefix)), suffix_(std::move(suffix)), padding_(padding) {
    setObjectName(QStringLiteral("pattern_builder"));
    auto* column = design::flushColumn(this, 8);
    caption_ = design::makePlainLabel({}, this);
    column->addWidget(caption_);
    auto* chipsHost = new QWidget(this);
    auto* flow = new design::FlowLayout(chipsHost, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QString& token : patternTokens()) {
        auto* chip = new QToolButton(chipsHost);
        chip->setObjectName(QStringLiteral("pattern_token_") + token);
        // The chip carries the literal token, untranslated, because chip() finds a chip by
        // comparing this text.
        chip->setText(token);
        // The field keeps its caret and selection while a chip is pressed.
        chip->setFocusPolicy(Qt::NoFocus);
        connect(chip, &QToolButton::clicked, this, [this, token] { insertToken(token); });
        flow->addWidget(chip);
        chips_.push_back(chip);
    }
    column->addWidget(chipsHost);

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("pattern_preview_panel"));
    auto* panelColumn = new QVBoxLayout(panel_);
    auto* captionLine = new QHBoxLayout;
    auto* eye = new design::IconView(panel_);
    eye->setObjectName(QStringLiteral("pattern_preview_icon"));
    captionLine->addWidget(eye);
    previewCaption_ = design::makePlainLabel({}, panel_);
    captionLine->addWidget(previewCaption_, 1);
    panelColumn->addLayout(captionLine);
    preview_ = design::makePlainLabel({}, panel_);
    preview_->setObjectName(QStringLiteral("pattern_preview"));
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    panelColumn->addWidget(preview_);
    column->addWidget(panel_);

    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    design::watchRestyle(this, [this] { restyle(); });
    // These first calls come last because they dereference the labels, the panel and the chips,
    // which must all exist by then.
    restyle();
    retranslate();
    updatePreview();
}

void PatternBuilderWidget::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(caption_, design::themeFont(theme, theme.type.labelMedium, 700), theme.textSecondary);
    design::applyLabelStyle(previewCaption_, design::themeFont(theme, theme.type.labelMedium, 600), theme.textSecondary);
    QFont big = design::themeFont(theme, theme.type.titleLarge, 700);
    big = nuvra::design::fixedPitchFont(big);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    design::applyLabelStyle(preview_, big, theme.primary);
    const QColor light = theme.primary.lighter(190);
    for (QToolButton* chip : chips_) {
        // Placeholders are matched by number, not by place in the text: %3 is the font family
        // although it comes first, and %1, the primary colour, serves both the text and the
        // border.
        chip->setStyleSheet(QStringLiteral("QToolButton { font-family: \"%3\"; font-weight: 600; color: %1; background: %2;"
                                           " border: 1px solid %1; border-radius: 8px; padding: 4px 8px; }")
                                .arg(theme.primary.name(), light.name(), design::fixedPitchFamily()));
    }
    // The object name in the selector keeps this background off the labels inside the panel, since
    // QLabel is itself a QFrame.
    panel_->setStyleSheet(QStringLiteral("QFrame#pattern_preview_panel { background: %1; border-radius: 10px; }")
                              .arg(theme.surfaceContainer.value_or(theme.canvas).name()));
    if (auto* eye = panel_->findChild<design::IconView*>(QStringLiteral("pattern_preview_icon")))
        eye->setIcon(QStringLiteral("visibility"), 18, theme.success);
}

void PatternBuilderWidget::retranslate() {
    caption_->setText(registryText("lbl_available_tokens"));
    previewCaption_->setText(registryText("lbl_live_preview"));
}

void PatternBuilderWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

bool PatternBuilderWidget::eventFilter(QObject* watched, QEvent* event) {
    // Once set, the flag is never cleared, so after the first focus or click tokens go to the
    // field's caret even when focus has moved elsewhere. The event still reaches the field.
    if (watched == editor_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)) hasCaret_ = true;
    return QWidget::eventFilter(watched, event);
}

void PatternBuilderWidget::setPrefix(const QString& prefix) {
    prefix_ = prefix;
    updatePreview();
}

// The function must be callable, since it runs at once here and again on each preview update.
void PatternBuilderWidget::setToday(Today today) {
    today_ = std::move(today);
    updatePreview();
}

QToolButton* PatternBuilderWidget::chip(const QString& token) const {
    for (QToolButton* chip : chips_) {
        if (chip->text() == token) return chip;
    }
    return nullptr;
}

void PatternBuilderWidget::insertToken(const QString& token) {
    PatternEdit edit{editor_->text(), -1, -1};
    if (hasCaret_) {
        if (editor_->hasSelectedText()) {
            edit.selectionStart = editor_->selectionStart();
            // selectionEnd() is the position just past the last selected character, so end minus
            // start is the length to replace.
            edit.selectionEnd = editor_->selectionEnd();
        } else {
            edit.selectionStart = edit.selectionEnd = editor_->cursorPosition();
        }
    }
    const PatternEdit after = insertPatternToken(edit, token);
    editor_->setText(after.text);
    // setText puts the cursor at the end, so the computed position has to be applied after it.
    // With the caret at 8 in "{PREFIX}/{YEAR}", inserting "{DAY}" moves it to 13. An append
    // returns -1 and skips this.
    if (after.selectionStart >= 0) editor_->setCursorPosition(after.selectionStart);
}

QString PatternBuilderWidget::computeLivePreview(const QString& pattern) const {
    return computePatternPreview(pattern, prefix_, suffix_, padding_, today_());
}

void PatternBuilderWidget::updatePreview() { preview_->setText(computeLivePreview(editor_->text())); }

}  // namespace nuvra
