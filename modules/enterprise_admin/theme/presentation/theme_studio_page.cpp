/*
 * Builds the hub page from which the theme studio's pages are opened. The constructor keeps the
 * entries whose page is built, and the grid gets its cards from buildCard() through the callback
 * set in gridParams(). cards_ must be filled before the grid is made, because both the item count
 * and the callback read it. Later changes come in by separate ways: text callbacks for the
 * language, restyle() for the theme and arrange() for the width.
 */
#include "modules/enterprise_admin/theme/presentation/theme_studio_page.h"

#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>

namespace nuvra {

namespace {

// The card's look follows the theme; its texts follow the language.
class StudioCardBody : public QWidget {
public:
    // Creates the widgets without content and fills them through retranslate() and restyle(), the
    // same two methods that the hooks run later, so a first look and a refreshed one come from the
    // same code.
    StudioCardBody(const ThemeStudioCardEntry& entry, QWidget* parent) : QWidget(parent), entry_(entry) {
        auto* column = design::paddedColumn(this, QMargins(16, 16, 16, 16), 0);
        icon_ = new design::IconView(this);
        column->addWidget(icon_, 0, Qt::AlignLeading);
        column->addSpacing(12);
        title_ = new design::LineLimitedLabel(this);
        title_->setMaxLines(1);
        title_->setObjectName(QStringLiteral("theme_studio_card_title"));
        column->addWidget(title_);
        column->addSpacing(4);
        subtitle_ = new design::LineLimitedLabel(this);
        subtitle_->setMaxLines(2);
        column->addWidget(subtitle_);
        // Takes up spare height, so that the icon and texts stay at the top when the grid makes
        // the card taller than its content.
        column->addStretch(1);
        design::watchRetranslate(this, [this] { retranslate(); });
        design::watchRestyle(this, [this] { restyle(); });
        retranslate();
        restyle();
    }

    design::LineLimitedLabel* title() const { return title_; }

private:
    void retranslate() {
        title_->setText(eaTr(entry_.titleKey));
        subtitle_->setText(eaTr(entry_.subtitleKey));
    }
    void restyle() {
        // Looked up afresh on each run, since the colours and fonts are what has changed. The icon
        // is set again too, because its colour is an argument of setIcon().
        const design::ControlTheme theme = design::controlThemeFor(this);
        icon_->setIcon(entry_.icon, 28, theme.primary);
        title_->setFont(design::themeFont(theme, theme.type.titleMedium, 700));
        title_->setColor(theme.onSurface);
        subtitle_->setFont(design::themeFont(theme, theme.type.bodySmall));
        // A theme may leave onSurfaceVariant unset; the subtitle then has the same colour as the
        // title.
        subtitle_->setColor(theme.onSurfaceVariant.value_or(theme.onSurface));
    }

    // A copy of its own, because the text keys and the icon name are read again at each language
    // or theme change.
    ThemeStudioCardEntry entry_;
    design::IconView* icon_;
    design::LineLimitedLabel* title_;
    design::LineLimitedLabel* subtitle_;
};

}  // namespace

const std::vector<ThemeStudioCardEntry>& ThemeStudioPage::allCards() {
    // Built on the first call and shared as const from then on. The pageId of an entry has three
    // uses: it decides whether the card is shown, ends the card's object name and is the page
    // opened on a tap.
    static const std::vector<ThemeStudioCardEntry> cards{
        {"themeLibraryTitle", "themeLibrarySubtitle", "folder_outlined", "enterprise.studios.theme.library"},
        {"themeMarketplaceTitle", "themeMarketplaceSubtitle", "storefront_outlined", "enterprise.studios.theme.marketplace"},
        {"themeEditorTitle", "themeEditorSubtitle", "edit_outlined", "enterprise.studios.theme.editor"},
        {"themePreviewTitle", "themePreviewSubtitle", "preview_outlined", "enterprise.studios.theme.preview"},
        {"themeAssignmentTitle", "themeAssignmentSubtitle", "link_outlined", "enterprise.studios.theme.assignment"},
        {"themeVersionsTitle", "themeVersionsSubtitle", "history_outlined", "enterprise.studios.theme.versions"},
        {"themeImportExportTitle", "themeImportExportSubtitle", "import_export_outlined",
         "enterprise.studios.theme.import_export"},
    };
    return cards;
}

ThemeStudioPage::ThemeStudioPage(QWidget* parent) : ThemeWidthAwarePage(parent) {
    setObjectName(QStringLiteral("enterprise.studios.theme"));
    for (const ThemeStudioCardEntry& card : allCards()) {
        // Skipped entries leave no gap: with four of the seven pages built, cards_ holds 4 entries
        // and the grid's indices run from 0 to 3.
        if (isThemeStudioPageBuilt(card.pageId)) cards_.push_back(card);
    }
    auto* body = new QWidget;
    auto* bodyLayout = design::flushColumn(body);
    scroll_ = design::makeFlatScrollArea(body);
    bodyLayout->addWidget(scroll_);
    content_ = new QWidget;
    auto* column = design::paddedColumn(content_, QMargins(24, 24, 24, 24), 0);
    headline_ = design::makePlainLabel({}, content_);
    headline_->setObjectName(QStringLiteral("theme_studio_headline"));
    headline_->setWordWrap(true);
    description_ = design::makePlainLabel({}, content_);
    description_->setObjectName(QStringLiteral("theme_studio_description"));
    description_->setWordWrap(true);
    column->addWidget(headline_);
    column->addSpacing(8);
    column->addWidget(description_);
    column->addSpacing(24);
    // Starts with the wide form, without shrink wrapping; arrange() replaces the parameters when
    // it is told which layout applies.
    grid_ = new design::NuvraFluidCardGrid(gridParams(false), content_);
    grid_->setObjectName(QStringLiteral("theme_studio_cards"));
    column->addWidget(grid_, 1);
    scroll_->setWidget(content_);

    // The callback restyles headline_ and description_, so both labels have to exist before it is
    // handed over.
    mountInStudioScaffold(this, QStringLiteral("navThemeStudio"), body, {}, [this] { restyle(); });
    // Both labels were made empty; these callbacks are the one place where their texts are set.
    design::retranslated(headline_, [](QLabel* label) { label->setText(eaTr(QStringLiteral("themeStudioHeadline"))); });
    design::retranslated(description_, [](QLabel* label) { label->setText(eaTr(QStringLiteral("themeStudioDescription"))); });
}

// Returns a complete set of parameters each time, so the constructor and arrange() differ in
// shrinkWrap alone and cannot drift apart in the other values.
design::NuvraFluidCardGridParams ThemeStudioPage::gridParams(bool shrinkWrap) {
    design::NuvraFluidCardGridParams params;
    params.itemCount = int(cards_.size());
    params.itemBuilder = [this](QWidget* p, int index) { return buildCard(p, index); };
    // Four columns at this minimum width, with three gaps of 16 between them, come to 4 * 280 + 3
    // * 16 = 1168 pixels.
    params.minItemWidth = 280;
    params.maxColumns = 4;
    params.spacing = 16;
    params.shrinkWrap = shrinkWrap;
    return params;
}

// Expects an index from 0 to one below the size of cards_. Anything else makes at() throw, a
// negative index too, as the cast turns it into a very large number.
QWidget* ThemeStudioPage::buildCard(QWidget* parent, int index) {
    const ThemeStudioCardEntry& entry = cards_.at(size_t(index));
    auto* body = new StudioCardBody(entry, nullptr);
    design::NuvraCardParams params;
    // No padding here, because StudioCardBody already puts 16 pixels around its content.
    params.padding = QMargins();
    params.style.variant = design::NuvraCardVariant::raised;
    params.style.elevation = 0;
    params.style.borderRadius = 12;
    params.style.borderColor = design::controlThemeFor(parent).outline;
    auto* card = new design::NuvraCard(body, params, parent);
    card->setObjectName(QStringLiteral("theme_studio_card.") + entry.pageId);
    QPointer<design::NuvraCard> guard(card);
    const QString pageId = entry.pageId;
    // The handler refers to the card itself, which exists only now, so it is added afterwards and
    // the parameters are set a second time. It holds a guarded pointer that turns null with the
    // card, and its own copy of the page id instead of a reference into cards_.
    params.onTap = [guard, pageId] {
        if (guard) openThemeStudioPage(guard, pageId);
    };
    card->setParams(params);
    return card;
}

// Covers the two labels above the grid only; each card body restyles itself through its own hook.
void ThemeStudioPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(headline_, design::themeFont(theme, theme.type.headlineSmall, 700), theme.onSurface);
    design::applyLabelStyle(description_, design::themeFont(theme, theme.type.bodyMedium),
                            theme.onSurfaceVariant.value_or(theme.onSurface));
}

void ThemeStudioPage::arrange(bool compact) {
    // Wide: the grid fills the height left and scrolls by itself. Compact:
    // the whole body scrolls and the grid is drawn at full length.
    scroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Compact maps directly to shrinkWrap. The scroll bar policy and this flag have to change
    // together, or the grid and the page around it would not agree on which of them scrolls.
    grid_->setParams(gridParams(compact));
}

}  // namespace nuvra
