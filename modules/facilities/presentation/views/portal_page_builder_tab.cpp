/*
 * Lists the portal's blocks as cards, with chips to change the editing language and a menu to add
 * a block. The blocks live in the shared studio state: addBlock() appends there and asks the
 * context for a redraw, while toggleExpanded() changes only this tab's own set of open keys and
 * renders at once. render() then matches cards to blocks by key, reuses and reorders the ones it
 * has, creates those missing and drops the rest.
 */
#include "modules/facilities/presentation/views/portal_page_builder_tab.h"

#include "modules/facilities/contracts/facility_portal_contracts.h"
#include "modules/facilities/presentation/views/portal_block_card.h"
#include "modules/facilities/presentation/views/portal_blocks.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/common/clock.h"
#include "platform/common/ui/widget_file_dialog_service.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace nuvra::facilities {

// The widget file dialogs and the system clock are the defaults; the header's setters can replace
// them later. setClock() keeps only a pointer, so a clock given there must outlive its use. The
// state has to outlive the tab as well.
PortalPageBuilderTab::PortalPageBuilderTab(PortalStudioState& state, std::function<void(const QString&, bool)> notify,
                                           QWidget* parent)
    : QWidget(parent),
      context_{state, std::make_shared<WidgetFileDialogService>(), &SystemClock::instance(), std::move(notify), this},
      heading_(new QLabel),
      empty_(new QLabel(QStringLiteral("لا توجد أقسام. أضف قسماً من الأسفل."))),
      list_(new QVBoxLayout) {
    setObjectName(QStringLiteral("portalPageBuilderTab"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    heading_->setObjectName(QStringLiteral("portalBuilderHeading"));
    heading_->setTextFormat(Qt::PlainText);
    QFont large = heading_->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    heading_->setFont(large);
    header->addWidget(heading_);
    header->addStretch();
    for (const QString& language : portalLanguages()) {
        auto* chip = new design::NuvraChip(language.toUpper(), design::NuvraChipKind::choice);
        chip->setObjectName(QStringLiteral("portalBuilderLanguage_") + language);
        // The click only passes the language to the state; render() decides from editingLocale()
        // which chip is selected.
        connect(chip, &QAbstractButton::clicked, this, [this, language] { context_.state.setEditingLocale(language); });
        // render() dereferences the chip of each code in portalLanguages(), so both loops must run
        // over the same list.
        chips_.insert(language, chip);
        header->addWidget(chip);
    }
    column->addLayout(header);
    auto* help =
        new QLabel(QStringLiteral("اللغة المحددة تُطبّق على النصوص. الصور تتشارك بين كل اللغات. اضغط على أي قسم لتعديله، "
                                  "واحفظ ليظهر على البوابة."));
    help->setTextFormat(Qt::PlainText);
    help->setWordWrap(true);
    QFont small = help->font();
    small.setPointSizeF(13 * 0.75);
    help->setFont(small);
    help->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
    column->addWidget(help);
    empty_->setObjectName(QStringLiteral("portalBuilderEmpty"));
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_);
    column->addLayout(list_);

    auto* addChip = new design::NuvraChip(QStringLiteral("إضافة قسم جديد"), design::NuvraChipKind::suggestion);
    addChip->setObjectName(QStringLiteral("portalBuilderAdd"));
    addChip->setLeadingIcon(QStringLiteral("add"), theme.primary);
    addChip->setToolTip(QStringLiteral("إضافة قسم"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("portalBuilderAddMenu"));
    for (const PortalBlockKind& kind : portalBlockKinds()) {
        QAction* action = menu->addAction(design::themedIcon(kind.icon, 18, theme.primary), kind.label);
        action->setObjectName(QStringLiteral("portalBuilderAdd_") + kind.wireName);
        // The lambda holds its own copy of the wire name, so it does not depend on the loop's
        // reference when the action fires later.
        connect(action, &QAction::triggered, this, [this, wireName = kind.wireName] { addBlock(wireName); });
    }
    // The position is worked out at the click, so the menu opens just below the chip wherever the
    // window is by then.
    connect(addChip, &QAbstractButton::clicked, this,
            [addChip, menu] { menu->popup(addChip->mapToGlobal(QPoint(0, addChip->height()))); });
    add_ = addChip;
    column->addWidget(addChip, 0, Qt::AlignHCenter);
    column->addStretch();
    render();
}

PortalPageBuilderTab::~PortalPageBuilderTab() = default;

void PortalPageBuilderTab::addBlock(const QString& wireName) {
    // This must stay a reference: push_back() has to change the state's own list, not a copy. The
    // id function gets the current blocks along with the time, before the new one joins them.
    std::vector<Json>& blocks = context_.state.editableBlocks();
    blocks.push_back(newPortalBlock(wireName, uniquePortalBlockId(context_.nowMs(), blocks)));
    context_.redraw();
}

void PortalPageBuilderTab::toggleExpanded(const QString& blockKey) {
    // remove() tells whether the key was there, so an open block closes and a closed one opens. A
    // key that matches no block is dropped again at the end of render().
    if (!expanded_.remove(blockKey)) expanded_.insert(blockKey);
    render();
}

std::vector<PortalBlockCard*> PortalPageBuilderTab::cards() const {
    std::vector<PortalBlockCard*> ordered;
    // Walks the layout because the hash of cards has no page order. Items that are not block cards
    // are skipped.
    for (int i = 0; i < list_->count(); ++i) {
        if (auto* card = qobject_cast<PortalBlockCard*>(list_->itemAt(i)->widget())) ordered.push_back(card);
    }
    return ordered;
}

void PortalPageBuilderTab::render() {
    PortalStudioState& state = context_.state;
    const QString language = state.editingLocale();
    // Compared before renderedLocale_ is overwritten; in the other order this would be false each
    // time. A redraw in an unchanged language passes false to the cards.
    const bool reseed = language != renderedLocale_;
    renderedLocale_ = language;
    std::vector<Json>& blocks = state.editableBlocks();
    heading_->setText(QStringLiteral("أقسام البوابة (") + QString::number(blocks.size()) + u')');
    for (const QString& code : portalLanguages()) chips_.value(code)->setSelected(code == language);
    empty_->setVisible(blocks.empty());

    QHash<QString, PortalBlockCard*> kept;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const QString key = portalBlockKey(blocks[i], i);
        // take() empties cards_ as it goes, so what is left after the loop belongs to removed
        // blocks. With cards A, B, C and blocks C, A: C moves from 2 to 0, A is then already at 1,
        // and B is left over.
        PortalBlockCard* card = cards_.take(key);
        // A new card is not in the layout yet, so indexOf() gives -1 and the step below inserts
        // it.
        if (!card) card = new PortalBlockCard(context_, key, [this, key] { toggleExpanded(key); });
        kept.insert(key, card);
        // Moving a kept card keeps its editor and what is typed in it.
        if (list_->indexOf(card) != int(i)) {
            list_->removeWidget(card);
            list_->insertWidget(int(i), card);
        }
        // Unmoved cards are rendered too, since the block count or their open state may have
        // changed.
        card->render(i, blocks.size(), expanded_.contains(key), reseed);
    }
    for (PortalBlockCard* gone : std::as_const(cards_)) {
        // render() may be running inside a callback from a card, so a dropped card is hidden now
        // and destroyed later by the event loop.
        list_->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
    }
    // Has to follow the loop over the leftovers, which needs the old hash, and precede the
    // clean-up below, which checks against the new one.
    cards_ = std::move(kept);
    // Keys of blocks that are gone leave the expanded set too.
    for (auto it = expanded_.begin(); it != expanded_.end();) it = cards_.contains(*it) ? std::next(it) : expanded_.erase(it);
}

}  // namespace nuvra::facilities
