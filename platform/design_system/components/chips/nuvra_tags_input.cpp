/*
 * Shows a tag list as chips with an entry box above and suggestions below, while the owner holds
 * the list that counts. Enter, the add button and suggestion chips lead to addTag(), and a chip's
 * delete mark to removeTag(); both hand a changed copy of the list to onChanged and leave params_
 * as it is. The chips change once the owner passes the new list back through setTags() or
 * setParams(), which rebuild both rows. Texts, icon and colours are applied separately by
 * restyle().
 */
#include "platform/design_system/components/chips/nuvra_tags_input.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::design {

NuvraTagsInput::NuvraTagsInput(NuvraTagsInputParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = design::flushColumn(this, 8);
    caption_ = makePlainLabel(QString(), this);
    column->addWidget(caption_);

    box_ = new QWidget(this);
    // The style sheet in restyle() selects the box by this name, so the border does not spread to
    // the widgets inside it.
    box_->setObjectName(QStringLiteral("tags_input_box"));
    auto* row = design::paddedRow(box_, QMargins(12, 4, 4, 4));
    icon_ = new IconView(box_);
    entry_ = new QLineEdit(box_);
    entry_->setObjectName(QStringLiteral("tags_input_entry"));
    entry_->setFrame(false);
    add_ = new GlyphButton({}, box_);
    add_->setObjectName(QStringLiteral("tags_input_add"));
    row->addWidget(icon_);
    row->addWidget(entry_, 1);
    row->addWidget(add_);
    column->addWidget(box_);

    tagsArea_ = new QWidget(this);
    tagsFlow_ = new FlowLayout(tagsArea_, 8, 8);
    tagsFlow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tagsArea_);
    suggestionsArea_ = new QWidget(this);
    suggestionsFlow_ = new FlowLayout(suggestionsArea_, 8, 8);
    suggestionsFlow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(suggestionsArea_);

    connect(entry_, &QLineEdit::returnPressed, this, [this] { addTag(entry_->text()); });
    watchRestyle(this, [this] { restyle(); });
    // Besides colours, this fills in the label, hint, icon and add button from params_, which the
    // constructor left blank above.
    restyle();
    rebuildChips();
}

void NuvraTagsInput::setParams(NuvraTagsInputParams params) {
    params_ = std::move(params);
    restyle();
    rebuildChips();
}

void NuvraTagsInput::setTags(const QStringList& tags) {
    params_.tags = tags;
    rebuildChips();
}

void NuvraTagsInput::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    caption_->setText(params_.label);
    applyLabelStyle(caption_, themeFont(theme, theme.type.labelLarge), theme.textPrimary);
    entry_->setPlaceholderText(params_.hint);
    icon_->setIcon(params_.icon, 20, theme.muted);
    box_->setStyleSheet(QStringLiteral("#tags_input_box { border: 1px solid %1; border-radius: %2px; }")
                            .arg(theme.inputBorder.name(QColor::HexArgb))
                            .arg(theme.radius.md));
    GlyphButtonParams add;
    add.icon = QStringLiteral("add");
    add.color = theme.primary;
    add.tooltip = layoutDirection() == Qt::RightToLeft ? QStringLiteral("إضافة وسم") : QStringLiteral("Add tag");
    // The entry is read at the time of the press, not when the button is set up.
    add.onPressed = [this] { addTag(entry_->text()); };
    add_->setParams(add);
}

QStringList NuvraTagsInput::offeredSuggestions(const QStringList& suggestions, const QStringList& tags) {
    QStringList offered;
    for (const QString& suggestion : suggestions) {
        // The limit counts suggestions offered, not those looked at: with a to g suggested and b
        // already a tag, the result is a, c, d, e, f.
        if (offered.size() == kMaxSuggestions) break;
        if (!tags.contains(suggestion)) offered << suggestion;
    }
    return offered;
}

// Both rows are built anew because they depend on each other: a tag that is added leaves the
// suggestions and makes room for the next one.
void NuvraTagsInput::rebuildChips() {
    clearLayout(tagsFlow_);
    clearLayout(suggestionsFlow_);
    for (const QString& tag : params_.tags) {
        auto* chip = new NuvraChip(tag, NuvraChipKind::tag, tagsArea_);
        chip->setObjectName(QStringLiteral("tag_chip"));
        // The tag is captured by value, as the loop's reference would not outlive a change of the
        // list.
        connect(chip, &NuvraChip::deleteRequested, this, [this, tag] { removeTag(tag); });
        tagsFlow_->addWidget(chip);
    }
    // A hidden area takes no space or gap in the column.
    tagsArea_->setVisible(!params_.tags.isEmpty());
    const QStringList offered = offeredSuggestions(params_.suggestions, params_.tags);
    for (const QString& suggestion : offered) {
        // The plus sign is for display; the handler below adds the bare suggestion.
        auto* chip = new NuvraChip(QStringLiteral("+ ") + suggestion, NuvraChipKind::suggestion, suggestionsArea_);
        chip->setObjectName(QStringLiteral("suggestion_chip"));
        connect(chip, &QAbstractButton::clicked, this, [this, suggestion] { addTag(suggestion); });
        suggestionsFlow_->addWidget(chip);
    }
    suggestionsArea_->setVisible(!offered.isEmpty());
}

void NuvraTagsInput::addTag(const QString& text) {
    const QString tag = text.trimmed();
    // Blank input does nothing and stays in the entry.
    if (tag.isEmpty()) return;
    // A tag already in the list (compared with case) is not reported, yet the entry is still
    // cleared below. Picking a suggestion clears half-typed text too.
    if (!params_.tags.contains(tag) && params_.onChanged) params_.onChanged(params_.tags + QStringList{tag});
    entry_->clear();
}

void NuvraTagsInput::removeTag(const QString& tag) {
    QStringList tags = params_.tags;
    // Takes out the first match: removing a from a, b, a leaves b, a. The list is reported even if
    // nothing matched.
    tags.removeOne(tag);
    if (params_.onChanged) params_.onChanged(tags);
}

}  // namespace nuvra::design
