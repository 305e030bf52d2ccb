/*
 * Shows the attachment requirements of a definition as tiles and lets the user add or remove them.
 * Data comes in through setDefinition(), which reads the attachments entry into `capability_` and
 * redraws when needed. The buttons go the other way: they pass a changed capability to save(),
 * which writes it into a copy of the definition, redraws and reports the copy through
 * `onChanged_`. `entry_` remembers the JSON that the tiles stand for, and this decides whether an
 * incoming definition needs new tiles.
 */
#include "platform/dynamic_builder/presentation/dynamic_attachments_panel.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

DynamicAttachmentsPanel::DynamicAttachmentsPanel(ChangeAction onChanged, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)) {
    QVBoxLayout* column = views::scrollingColumn(this);
    QWidget* body = column->parentWidget();
    // The capability is read when the button is pressed, so each press adds to the current list
    // and not to the one at construction.
    add_ = new design::NuvraButton({.label = views::text("btnAddAttachmentReq"),
                                    .onPressed = [this] { save(capability_.withAddedRequirement()); },
                                    .icon = QStringLiteral("add")},
                                   body);
    header_ =
        new DynamicPanelHeader(views::text("tabAttachments"), views::text("attachmentsPanelDescription"), nullptr, add_, body);
    column->addWidget(header_);
    list_ = views::listBelow(column);
}

void DynamicAttachmentsPanel::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    const Json entry = json_read::valueAt(definition.capabilitiesData, AttachmentsCapabilityDTO::kCapabilityKey);
    // Changes elsewhere in the definition leave the entry equal, so the tiles stay. The same holds
    // when a definition just saved here comes back.
    const bool reload = entry_ != entry;
    // Worked out before the members below are overwritten. The first call counts as a mode change,
    // so the empty card is drawn even if the definition has no attachments entry.
    const bool modeChanged = !definition_ || readOnly_ != readOnly;
    // Kept even when nothing is redrawn: save() builds on this copy, and an old one would undo
    // changes made in other parts of the definition.
    definition_ = definition;
    readOnly_ = readOnly;
    if (reload) {
        // Set before the reading is tried, so an entry that cannot be read is not tried again on
        // every call.
        entry_ = entry;
        try {
            capability_ = AttachmentsCapabilityDTO::fromCapabilities(definition.capabilitiesData);
        } catch (const std::exception&) {
            // An entry that cannot be read shows no requirements; the validator reports nothing for it.
            capability_ = {};
        }
    }
    header_->setActionVisible(!readOnly);
    if (reload || modeChanged) redraw();
}

void DynamicAttachmentsPanel::redraw() {
    design::clearLayout(list_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    // Both lists point at widgets that clearLayout() has just taken away, so they are emptied with
    // it.
    tiles_.clear();
    deletes_.clear();
    const auto theme = design::controlThemeFor(this);
    if (capability_.requirements.isEmpty()) {
        auto* empty = views::emptyCard(QStringLiteral("attachment"), views::text("noAttachmentReqsDefined"), theme.outline);
        // The empty card counts as a tile: without requirements `tiles_` holds one widget and
        // `deletes_` none.
        tiles_.append(empty);
        list_->addWidget(empty);
        return;
    }
    for (qsizetype i = 0; i < capability_.requirements.size(); ++i) {
        const AttachmentRequirementDTO& r = capability_.requirements[i];
        auto* tile = new QFrame();
        tile->setObjectName(QStringLiteral("requirementTile"));
        // The object name limits the border to the frame itself; a bare border rule would also
        // reach the labels inside the tile.
        tile->setStyleSheet(
            QStringLiteral("#requirementTile { border: 1px solid %1; border-radius: 8px; }").arg(theme.outlineVariant.name()));
        auto* row = design::paddedRow(tile, QMargins(12, 8, 12, 8));
        row->addWidget(views::icon(QStringLiteral("insert_drive_file"), 22, QColor(0x1e, 0x88, 0xe5), tile));
        auto* texts = new QVBoxLayout();
        auto* title = views::label(r.titleAr + QStringLiteral(" / ") + r.titleEn, tile, true, theme.onSurface);
        title->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(views::label(QStringLiteral("Max: ") + QString::number(r.maxFileSizeMb) +
                                          QStringLiteral("MB • Types: ") + r.allowedExtensions.join(QStringLiteral(", ")),
                                      tile, false, theme.muted, theme.type.bodySmall.pixelSize));
        row->addLayout(texts, 1);
        if (!readOnly_) {
            // The index is captured by value and stays right because every change to the
            // requirements rebuilds the tiles. After removing tile 0 of three, the former tile 1
            // is drawn anew with index 0.
            auto* remove = new design::NuvraButton({.onPressed = [this, i] { save(capability_.withoutRequirement(i)); },
                                                    .variant = design::NuvraButtonVariant::destructive,
                                                    .icon = QStringLiteral("delete"),
                                                    .tooltip = views::text("btnDeleteAttachmentReq"),
                                                    .isIconOnly = true},
                                                   tile);
            deletes_.append(remove);
            row->addWidget(remove);
        }
        tiles_.append(tile);
        list_->addWidget(tile);
    }
}

void DynamicAttachmentsPanel::save(const AttachmentsCapabilityDTO& capability) {
    // Covers a press before any definition has arrived and one in read-only mode, where the delete
    // buttons are missing as well.
    if (!definition_ || readOnly_) return;
    capability_ = capability;
    // Capability data that is not an object is replaced by an empty one; otherwise the other
    // capabilities are kept and only the attachments key changes.
    Json capabilities = definition_->capabilitiesData.is_object() ? definition_->capabilitiesData : Json::object();
    capabilities[AttachmentsCapabilityDTO::kCapabilityKey] = capability.toJson();
    // Matches `entry_` to the new state, so setDefinition() with this result finds nothing to
    // reload.
    entry_ = capabilities[AttachmentsCapabilityDTO::kCapabilityKey];
    const DynamicDefinitionDTO changed = definition_->copyWith({.capabilitiesData = capabilities});
    definition_ = changed;
    redraw();
    // Called last, when the members and tiles already agree with `changed`, so the receiver may
    // call setDefinition() straight from here.
    onChanged_(changed);
}

}  // namespace nuvra::dynamic_builder
