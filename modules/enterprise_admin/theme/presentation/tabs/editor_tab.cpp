/*
 * Builds the shell common to the editor tabs, a scrolling padded column with a hidden note first
 * and the cards below it, and offers helpers for labels and for filling fields. Cards about the
 * active variant sit in a column of their own, so swapping them for the note is a single switch.
 * Edits go to the shared draft, after which changed() lets the owner of the tab redraw.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"

#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>

namespace nuvra {

EditorTab::EditorTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), draft_(std::move(draft)), onChanged_(std::move(onChanged)) {
    auto* scroll = design::makeFlatScrollArea(this);
    auto* content = new QWidget;
    column_ = design::paddedColumn(content, QMargins(16, 16, 16, 16), 16);
    noVariants_ = design::makePlainLabel(QStringLiteral("This theme has no variants."), content);
    noVariants_->setObjectName(QStringLiteral("theme_editor_no_variants"));
    noVariants_->setAlignment(Qt::AlignCenter);
    noVariants_->hide();
    column_->addWidget(noVariants_);
    scroll->setWidget(content);
    auto* frame = design::flushColumn(this);
    frame->addWidget(scroll);
}

const DraftVariant* EditorTab::variant() const { return draft_->activeVariant(); }

void EditorTab::changed() const {
    if (onChanged_) onChanged_();
}

QVBoxLayout* EditorTab::variantCardColumn() {
    // Created on first use, and that call fixes its place in the tab's column: calling it before
    // or after addCard() decides the order on screen. Later calls return the same column.
    if (!variantCards_) {
        variantCards_ = new QWidget;
        variantCardColumn_ = design::flushColumn(variantCards_, 16);
        column_->addWidget(variantCards_);
    }
    return variantCardColumn_;
}

const DraftVariant* EditorTab::showVariantCards() {
    const DraftVariant* active = variant();
    noVariants_->setVisible(!active);
    // A tab that never asked for this column still gets the note.
    if (variantCards_) variantCards_->setVisible(active);
    return active;
}

QWidget* EditorTab::addCard(const QString& title, QWidget* content) {
    auto* body = new QWidget;
    auto* layout = design::flushColumn(body, 12);
    if (!title.isEmpty()) layout->addWidget(makeCardHeading(title, body));
    layout->addWidget(content);
    auto* card = new design::NuvraCard(body);
    column_->addWidget(card);
    return card;
}

void seedText(QLineEdit* field, const QString& text) {
    // Typing wins over the draft: a focused field is left as it is even when the draft differs.
    // Equal text is skipped too, since setting it again would move the cursor.
    if (field->hasFocus() || field->text() == text) return;
    const QSignalBlocker blocker(field);
    field->setText(text);
}

void seedText(QPlainTextEdit* field, const QString& text) {
    if (field->hasFocus() || field->toPlainText() == text) return;
    const QSignalBlocker blocker(field);
    field->setPlainText(text);
}

QLabel* makeTabLabel(const QString& text, int pixels, bool bold, QWidget* parent) {
    QLabel* label = design::makePlainLabel(text, parent);
    QFont font = label->font();
    font.setBold(bold);
    design::setLogicalPixelSize(font, pixels);
    label->setFont(font);
    return label;
}

QLabel* makeCardHeading(const QString& text, QWidget* parent) { return makeTabLabel(text, 15, true, parent); }

}  // namespace nuvra
