/*
 * Shows the methods held in one capability of a definition and turns each user action into a
 * changed definition for the owner. Data comes in through setDefinition, is parsed into
 * capability_ and drawn by redraw. Adding, editing, deleting and choosing a default each build a
 * new capability and go through syncChanges, which stores it, redraws and then reports it. The
 * widget lists mirror the last redraw, so pointers and indexes taken from them are good only until
 * the next one.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_methodology_panel.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/capability_panels/dynamic_method_dialog.h"
#include "platform/dynamic_builder/capability_panels/method_draft.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

DynamicMethodologyPanel::DynamicMethodologyPanel(ChangeAction onChanged, const Clock* clock, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)), clock_(clock) {
    QVBoxLayout* column = views::scrollingColumn(this, 12);
    QWidget* body = column->parentWidget();
    // No index means a new method; the same call serves the button of the empty state.
    auto* add = panel_parts::addButton(
        views::text("btnAddMethod"), [this] { openMethodDialog(std::nullopt); }, body);
    header_ = new DynamicPanelHeader(views::text("tabMethodology"), views::text("methodologyDescription"), nullptr, add, body);
    column->addWidget(header_);
    list_ = views::listBelow(column);
}

// An equal definition with the same read-only flag leaves the tiles in place, which spares the
// widgets a rebuild when the owner hands back what the panel has just reported. Parsing must come
// before drawing, since redraw reads only capability_.
void DynamicMethodologyPanel::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    const panel_parts::DefinitionTaken taken = panel_parts::takeDefinition(definition_, readOnly_, definition, readOnly);
    header_->setActionVisible(!readOnly);
    if (taken.reload) capability_ = MethodologyCapabilityDTO::fromCapabilities(definition.capabilitiesData);
    if (taken.redraw) redraw();
}

void DynamicMethodologyPanel::redraw() {
    // A redraw is often started by a control inside this list, such as a tile's delete button or
    // the default selector. Deleting the widgets later lets that control's handler finish before
    // it is destroyed.
    design::clearLayout(list_, design::TakenWidgets::hiddenUnparentedThenDeletedLater, design::NestedLayouts::emptied);
    // The accessors hand out these pointers, so they are reset together with the widgets they
    // point to.
    tiles_.clear();
    edits_.clear();
    deletes_.clear();
    addFirst_ = nullptr;
    defaultSelector_ = nullptr;
    defaultBadge_.reset();
    const auto theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    QWidget* body = list_->parentWidget();

    if (!capability_.methods.isEmpty()) {
        std::vector<design::NuvraDropdownOption<QString>> options;
        for (const MethodDefinitionDTO& m : std::as_const(capability_.methods)) {
            options.push_back({m.code, method_texts::optionLabel(m, language)});
        }
        // With no stored default the selector shows the first method, but nothing is written. For
        // example, methods A and B with an empty default show A selected, while no tile has the
        // badge and the stored default stays empty.
        design::NuvraDropdown<QString>::Params params{
            .label = views::text("defaultMethodLabel"),
            .value = capability_.defaultMethodCode.isEmpty() ? capability_.methods.front().code : capability_.defaultMethodCode,
            .options = std::move(options)};
        // Without a handler the selector is shown disabled in read-only mode.
        if (!readOnly_) params.onChanged = [this](const QString& code) { chooseDefault(code); };
        defaultSelector_ = new design::NuvraDropdown<QString>(
            std::move(params), [](const QString& v) { return v; }, body);
        list_->addWidget(defaultSelector_);
    }
    list_->addWidget(
        views::label(views::text("registeredMethodsTitle"), body, true, theme.onSurface, theme.type.titleSmall.pixelSize));

    // The empty-state card is added to tiles_ too, so that list holds one widget even when there
    // are no methods.
    if (capability_.methods.isEmpty()) {
        auto* content = new QWidget();
        auto* inner = new QVBoxLayout(content);
        inner->addWidget(views::icon(QStringLiteral("science"), 48, theme.outline, content), 0, Qt::AlignHCenter);
        inner->addWidget(views::label(views::text("noMethodsDefined"), content, false, theme.muted), 0, Qt::AlignHCenter);
        if (!readOnly_) {
            addFirst_ = panel_parts::addButton(
                views::text("btnAddFirstMethod"), [this] { openMethodDialog(std::nullopt); }, content, true);
            inner->addWidget(addFirst_, 0, Qt::AlignHCenter);
        }
        auto* card = views::raisedCard(content);
        tiles_.append(card);
        list_->addWidget(card);
        return;
    }
    for (qsizetype i = 0; i < capability_.methods.size(); ++i) {
        QWidget* tile = methodTile(i, language);
        tiles_.append(tile);
        list_->addWidget(tile);
    }
}

// The buttons capture the position, not the method. That works because every change to the list
// redraws all tiles, so a visible tile's index matches the current list.
QWidget* DynamicMethodologyPanel::methodTile(qsizetype index, const QString& language) {
    const MethodDefinitionDTO& method = capability_.methods[index];
    const auto theme = design::controlThemeFor(this);
    // The match is by code, not by position: if two methods share the default code, both get the
    // badge and defaultBadge_ keeps the later index.
    const bool isDefault = method.code == capability_.defaultMethodCode;
    auto* tile = new QFrame();
    tile->setObjectName(QStringLiteral("methodTile"));
    QColor border = theme.primary;
    border.setAlphaF(0.5);
    // The style is tied to the object name so that the border is not inherited by the labels and
    // buttons inside the tile. HexArgb keeps the half transparency, which QColor::name() would
    // drop by default.
    tile->setStyleSheet(
        isDefault
            ? QStringLiteral("#methodTile { border: 1.5px solid %1; border-radius: 8px; }").arg(border.name(QColor::HexArgb))
            : QStringLiteral("#methodTile { border: 1px solid %1; border-radius: 8px; }").arg(theme.outlineVariant.name()));
    auto* row = design::paddedRow(tile, QMargins(12, 8, 12, 8));
    row->addWidget(views::icon(QStringLiteral("science"), 22, theme.primary, tile));
    auto* texts = new QVBoxLayout();
    auto* titleRow = new QHBoxLayout();
    auto* title = views::label(method_texts::tileTitle(method, language), tile, true, theme.onSurface);
    title->setWordWrap(true);
    titleRow->addWidget(title);
    auto* version = new design::NuvraChip(QLatin1Char('v') + method.version, design::NuvraChipKind::suggestion, tile);
    version->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(version);
    if (isDefault) {
        defaultBadge_ = index;
        auto* badge = views::label(views::text("badgeDefaultMethod"), tile, true, theme.success, 11);
        badge->setObjectName(QStringLiteral("defaultMethodBadge"));
        badge->setStyleSheet(
            QStringLiteral("QLabel { border: 1px solid %1; border-radius: 4px; padding: 1px 6px; }").arg(theme.success.name()));
        titleRow->addWidget(badge);
    }
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    auto* sub = views::label(method_texts::tileSubtitle(method), tile, false, theme.muted, theme.type.bodySmall.pixelSize);
    sub->setWordWrap(true);
    texts->addWidget(sub);
    row->addLayout(texts, 1);
    // Offered in read-only mode as well, where it opens the dialog just for viewing.
    auto* edit = panel_parts::iconButton(
        QStringLiteral("edit"), views::text("btnEditEntry"), [this, index] { openMethodDialog(index); }, tile);
    edits_.append(edit);
    row->addWidget(edit);
    if (!readOnly_) {
        auto* remove = panel_parts::iconButton(
            QStringLiteral("delete"), views::text("btnDeleteEntry"), [this, index] { deleteMethod(index); }, tile, true);
        deletes_.append(remove);
        row->addWidget(remove);
    }
    return tile;
}

// Does nothing before a definition has been set or while a method dialog is already showing. An
// index outside the list counts as adding, and adding is refused in read-only mode.
void DynamicMethodologyPanel::openMethodDialog(std::optional<qsizetype> index) {
    if (!definition_ || dialog()) return;
    const bool editing = index && *index >= 0 && *index < capability_.methods.size();
    if (!editing && readOnly_) return;
    DynamicMethodDialog::Config config;
    // The suggested code follows from the current count: an empty list gives METHOD_1. After
    // METHOD_1 of two is deleted, one method is left and the suggestion is METHOD_2 again.
    config.method = editing ? capability_.methods[*index] : MethodDraft::newMethod(capability_.methods.size());
    config.isNew = !editing;
    config.readOnly = readOnly_;
    config.clock = clock_;
    const std::optional<qsizetype> remembered = editing ? index : std::nullopt;
    // The QPointer turns the callback into a no-op if the panel is gone. capability_ is read when
    // Apply runs, not when the dialog opens, so the save builds on the panel's current state.
    config.onApply = [self = QPointer<DynamicMethodologyPanel>(this), remembered](const MethodDefinitionDTO& method) {
        if (self) self->syncChanges(withSavedMethod(self->capability_, method, remembered));
    };
    DynamicMethodDialog::showOver(this, std::move(config));
}

// Looked up on each call instead of stored, so no pointer has to be cleared when the dialog
// closes.
DynamicMethodDialog* DynamicMethodologyPanel::dialog() const { return panel_parts::shownChildDialog<DynamicMethodDialog>(this); }

// The default code is left as it is even when its own method is deleted. Deleting METHOD_1 while
// it is the default keeps METHOD_1 stored, and no tile shows the badge until another default is
// chosen.
void DynamicMethodologyPanel::deleteMethod(qsizetype index) {
    if (readOnly_ || index < 0 || index >= capability_.methods.size()) return;
    syncChanges(withoutMethod(capability_, index));
}

void DynamicMethodologyPanel::chooseDefault(const QString& code) {
    if (readOnly_) return;
    MethodologyCapabilityDTO next = capability_;
    next.defaultMethodCode = code;
    syncChanges(std::move(next));
}

// The single way out for changes. Other capabilities in the definition are carried over, as only
// the entry under kCapabilityKey is replaced.
void DynamicMethodologyPanel::syncChanges(MethodologyCapabilityDTO capability) {
    if (!definition_ || readOnly_) return;
    capability_ = std::move(capability);
    const DynamicDefinitionDTO changed =
        panel_parts::withCapability(*definition_, MethodologyCapabilityDTO::kCapabilityKey, capability_.toJson());
    // Stored before the owner is told, so that a setDefinition call made from the callback with
    // this same value compares as equal and does not rebuild the tiles.
    definition_ = changed;
    redraw();
    // The local copy is passed, not *definition_, so the argument stays valid if the callback
    // makes the panel take another definition. onChanged_ is called unchecked and must be set.
    onChanged_(changed);
}

}  // namespace nuvra::dynamic_builder
