/*
 * Lets the user search, filter and browse the placeholders of a catalog and copy one of them. The
 * search text, the chosen category, the list mode and the catalog are the whole state; each change
 * to one of them ends in refresh, which works out the chips, the mode control, the model rows and
 * the list height again. Copying goes from the card delegate to the callback given to the
 * constructor. The list does not scroll by itself but grows to its full height, so the view is
 * meant to sit in a scrolling page.
 */
#include "modules/laboratory/presentation/report_builder/dynamic_report_placeholders_view.h"

#include "modules/laboratory/presentation/report_builder/placeholder_card_delegate.h"
#include "modules/laboratory/presentation/report_builder/placeholder_catalog_rules.h"
#include "modules/laboratory/presentation/report_builder/placeholder_list_model.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

namespace nuvra::lab::report_builder {
namespace {

QString lab(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

// Width in pixels from which the title and the mode control fit on one row.
constexpr int kOneRowHeaderWidth = 600;

}  // namespace

// Builds the widgets from top to bottom and fills them once at the end. The selected category
// starts at the "all" key, so its chip is the one marked before any click.
DynamicReportPlaceholdersView::DynamicReportPlaceholdersView(std::function<void(const QString&)> onCopyToken, QWidget* parent)
    : QWidget(parent), onCopyToken_(std::move(onCopyToken)), selectedCategory_(QString::fromLatin1(kAllPlaceholderCategories)) {
    setObjectName(QStringLiteral("reportBuilderPlaceholders"));
    const auto theme = design::controlThemeFor(this);
    auto* outer = design::flushColumn(this, 12);

    auto* top = new QWidget;
    auto* topLayout = design::flushColumn(top, 12);
    header_ = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* title = new QLabel(lab(QStringLiteral("title_available_placeholders")), top);
    title->setFont(design::themeFont(theme, theme.type.titleLarge, 700));
    // Segment 0 is the grouped mode and segment 1 the alphabetical one. The initial index 0 has to
    // agree with isGrouped_, which starts as true.
    mode_ = new design::NuvraSegmentedControl(
        {{{QStringLiteral("placeholdersGrouped"), QStringLiteral("folder"), lab(QStringLiteral("opt_grouped_categories")), {}},
          {QStringLiteral("placeholdersAlphabetical"),
           QStringLiteral("sort_by_alpha"),
           lab(QStringLiteral("opt_sort_alphabetical")),
           {}}},
         0,
         [this](int index) { setGrouped(index == 0); }},
        top);
    header_->addWidget(title, 1);
    header_->addWidget(mode_, 0, Qt::AlignLeading);
    topLayout->addLayout(header_);

    search_ = new QLineEdit(top);
    search_->setObjectName(QStringLiteral("placeholdersSearch"));
    search_->setPlaceholderText(lab(QStringLiteral("hint_search_placeholders")));
    search_->setAccessibleName(lab(QStringLiteral("hint_search_placeholders")));
    search_->setMinimumHeight(40);
    search_->addAction(design::themedIcon(QStringLiteral("search"), 18, theme.textSecondary), QLineEdit::LeadingPosition);
    // The clear button shows only while there is text, as the built-in one does.
    search_->setClearButtonEnabled(true);
    // textChanged also fires for setText, so a query set from code takes the same path as typing
    // or the clear button.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchQuery_ = text;
        refresh();
    });
    topLayout->addWidget(search_);

    auto* chipsHost = new QWidget;
    auto* chipsLayout = design::flushRow(chipsHost);
    QStringList keys{QString::fromLatin1(kAllPlaceholderCategories)};
    keys += placeholderCategories();
    // The chips are created once and without text; refresh gives them their labels and counts. The
    // key is captured by value because the loop variable ends with the loop.
    for (const QString& key : keys) {
        auto* chip = new design::NuvraChip(QString(), design::NuvraChipKind::choice, chipsHost);
        chip->setObjectName(QStringLiteral("placeholdersChip_") + key);
        connect(chip, &QAbstractButton::clicked, this, [this, key] { selectCategory(key); });
        chipsLayout->addWidget(chip);
        chips_.emplace_back(key, chip);
    }
    chipsLayout->addStretch(1);
    auto* chipsScroll = new QScrollArea(top);
    chipsScroll->setWidget(chipsHost);
    chipsScroll->setWidgetResizable(true);
    chipsScroll->setFrameShape(QFrame::NoFrame);
    chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The horizontal scroll bar, when shown, takes its room out of this fixed height, so the area
    // is 14 pixels taller than the chips.
    chipsScroll->setFixedHeight(chipsHost->sizeHint().height() + 14);
    chipsScroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    chipsHost->setAutoFillBackground(false);
    topLayout->addWidget(chipsScroll);
    outer->addWidget(new design::NuvraCard(top));

    model_ = new PlaceholderListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("placeholdersList"));
    list_->setModel(model_);
    list_->setItemDelegate(new PlaceholderCardDelegate(
        [this](const QString& text) {
            // The callback may be empty, in which case a copy request is dropped.
            if (onCopyToken_) onCopyToken_(text);
        },
        list_));
    list_->setFrameShape(QFrame::NoFrame);
    // With tracking on, the list receives mouse moves while no button is pressed, so the cards can
    // react to hovering.
    list_->setMouseTracking(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows cannot be selected, yet a double click or the platform's edit key can still start
    // editing on a row whose model flags allow it.
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // No scroll bars are needed, since refresh makes the list as tall as all its rows together.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows may differ in height, so the view must ask for the size of each one instead of
    // reusing the first.
    list_->setUniformItemSizes(false);
    list_->viewport()->setAutoFillBackground(false);
    list_->setStyleSheet(QStringLiteral("QListView{background:transparent;}"));
    outer->addWidget(list_);

    empty_ = new QWidget(this);
    empty_->setObjectName(QStringLiteral("placeholdersEmpty"));
    auto* emptyLayout = new QVBoxLayout(empty_);
    auto* emptyIcon = new design::IconView(empty_);
    emptyIcon->setIcon(QStringLiteral("search_off"), 48, theme.textSecondary);
    auto* emptyText = new QLabel(lab(QStringLiteral("empty_results_desc")), empty_);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setWordWrap(true);
    emptyLayout->addWidget(emptyIcon, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(emptyText);
    outer->addWidget(empty_);
    // Has to come last: refresh uses the chips, the mode control, the model, the list and the
    // empty note, and none of them is checked for null there.
    refresh();
}

// Returns null for a key without a chip, which refresh uses to skip counts that have no place in
// the row.
design::NuvraChip* DynamicReportPlaceholdersView::chip(const QString& key) const {
    for (const auto& [chipKey, chip] : chips_) {
        if (chipKey == key) return chip;
    }
    return nullptr;
}

// An empty optional is accepted and is passed on as it is to the counting and filtering functions.
void DynamicReportPlaceholdersView::setCatalog(std::optional<LabReportFieldCatalogDTO> catalog) {
    catalog_ = std::move(catalog);
    refresh();
}

// Only sets the field; the textChanged handler stores the query and refreshes. Setting the text
// that is already there emits nothing and so does no work.
void DynamicReportPlaceholdersView::setSearchQuery(const QString& query) { search_->setText(query); }

void DynamicReportPlaceholdersView::setGrouped(bool grouped) {
    isGrouped_ = grouped;
    refresh();
}

// The key is not checked against the chips. One that matches no chip leaves them all unmarked and
// still goes into the filter.
void DynamicReportPlaceholdersView::selectCategory(const QString& key) {
    selectedCategory_ = key;
    refresh();
}

void DynamicReportPlaceholdersView::refresh() {
    // The counts come from the whole catalog, without the search text or the chosen category, so
    // they stay the same while the user types. A count of 4 under the label "Patient" gives
    // "Patient (4)".
    for (const PlaceholderCategoryCount& entry : placeholderCounts(catalog_)) {
        design::NuvraChip* target = chip(entry.key);
        if (!target) continue;
        const QString label =
            entry.key == QLatin1String(kAllPlaceholderCategories) ? lab(QStringLiteral("lbl_all")) : lab(entry.key);
        target->setText(label + QStringLiteral(" (") + QString::number(entry.count) + QStringLiteral(")"));
        target->setSelected(entry.key == selectedCategory_);
    }
    // Moves the control along when the mode was changed by setGrouped from code instead of by a
    // click.
    if (QAbstractButton* segment = mode_->segment(isGrouped_ ? 0 : 1)) segment->setChecked(true);
    // The filter runs before the grouping, and the empty note depends on its result. The model
    // rows would be less direct to test, as they are built from it separately for each mode.
    const auto filtered = getFilteredPlaceholders(catalog_, searchQuery_, selectedCategory_);
    model_->setRows(isGrouped_ ? buildGroupedList(filtered) : buildAlphabeticalList(filtered));
    list_->setVisible(!filtered.empty());
    empty_->setVisible(filtered.empty());
    // The page scrolls as one column: the list is as tall as its rows.
    int height = 0;
    // Must follow setRows, because the heights are asked for the new rows. Rows of 40, 72 and 72
    // pixels add up to 184, and the list gets 186.
    for (int row = 0; row < model_->rowCount(); ++row) height += list_->sizeHintForRow(row);
    list_->setFixedHeight(height + 2);
}

void DynamicReportPlaceholdersView::layoutHeader() {
    // At 600 pixels the header is one row; at 599 the mode control moves below the title.
    header_->setDirection(width() >= kOneRowHeaderWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void DynamicReportPlaceholdersView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutHeader();
}

}  // namespace nuvra::lab::report_builder
