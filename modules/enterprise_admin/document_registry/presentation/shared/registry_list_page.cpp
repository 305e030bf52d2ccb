/*
 * Builds one scrolling column of header, filter panel, stacked content and pagination bar, and
 * tells its owner through signals when to load, translate or adapt to the width. It starts on the
 * loading page with the pagination bar hidden; the owner then hands in texts, controls and a view,
 * and showContent picks the visible page of the stack. A resize across the compact limit
 * rearranges the filters, notifies the owner and then fits the height. The stack's minimum height
 * depends on the compact state, the view and the visible page, so a change of any of these ends in
 * fitContent.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace nuvra {

namespace {

QLabel* centredLabel(QWidget* parent) {
    auto* label = design::makePlainLabel({}, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

design::NuvraPaginationParams registryPagination(int page, int pageSize, qint64 total, const QString& noun,
                                                 std::function<void(int)> onPage, std::function<void(int)> onPageSize) {
    design::NuvraPaginationParams pagination;
    pagination.currentPage = page;
    pagination.totalPages = registryPageCount(total, pageSize);
    pagination.totalItems = int(total);
    pagination.pageSize = pageSize;
    pagination.pageSizeOptions = {10, 20, 50, 100};
    pagination.onPageChanged = std::move(onPage);
    pagination.onPageSizeChanged = std::move(onPageSize);
    // The noun is captured by value because the bar calls the builder after this function has
    // returned.
    pagination.rangeLabelBuilder = [noun](int start, int end, int all) {
        return std::optional<QString>(registryRangeText(start, end, all, noun));
    };
    pagination.perPageLabel = eaTr(QStringLiteral("lblPerPage"));
    return pagination;
}

RegistryListPage::RegistryListPage(QWidget* parent) : QWidget(parent) {
    auto* outer = design::flushColumn(this);
    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("registry_page_scroll"));
    outer->addWidget(scroll_);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    column_ = new QWidget;
    auto* column = design::paddedColumn(column_, QMargins(24, 24, 24, 24), 16);
    scroll_->setWidget(column_);

    auto* header = new QWidget(column_);
    headerLine_ = design::flushRow(header);
    auto* texts = new QVBoxLayout;
    title_ = design::makePlainLabel({}, header);
    title_->setObjectName(QStringLiteral("registry_page_title"));
    description_ = design::makePlainLabel({}, header);
    description_->setObjectName(QStringLiteral("registry_list_description"));
    description_->setWordWrap(true);
    texts->addWidget(title_);
    texts->addWidget(description_);
    headerLine_->addLayout(texts, 1);
    column->addWidget(header);

    filterPanel_ = new QFrame(column_);
    filterPanel_->setObjectName(QStringLiteral("registry_filter_bar"));
    filterColumn_ = design::paddedColumn(filterPanel_, QMargins(12, 12, 12, 12), 8);
    column->addWidget(filterPanel_);

    stack_ = new QStackedWidget(column_);
    loading_ = new QWidget(stack_);
    auto* loadingLayout = new QVBoxLayout(loading_);
    loadingLayout->addWidget(new design::NuvraSpinner(32, loading_), 0, Qt::AlignCenter);
    loading_->setObjectName(QStringLiteral("registry_loading"));
    error_ = centredLabel(stack_);
    error_->setObjectName(QStringLiteral("registry_error"));
    empty_ = centredLabel(stack_);
    empty_->setObjectName(QStringLiteral("registry_empty"));
    listHost_ = new QWidget(stack_);
    design::flushColumn(listHost_);
    // The labels are cast because a braced list in a range for needs one element type.
    for (QWidget* page : {loading_, static_cast<QWidget*>(error_), static_cast<QWidget*>(empty_), listHost_})
        stack_->addWidget(page);
    // Only the stack has a stretch, so it takes the height that the header, filters and pagination
    // leave over.
    column->addWidget(stack_, 1);

    pagination_ = new design::NuvraPagination({}, column_);
    pagination_->setObjectName(QStringLiteral("registry_pagination"));
    pagination_->hide();
    column->addWidget(pagination_);

    design::watchRestyle(this, [this] { restyle(); });
    restyle();
    showContent(RegistryListContent::loading, {}, {});
}

void RegistryListPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleLarge, 700), theme.onSurface);
    design::applyLabelStyle(description_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    design::applyLabelStyle(error_, design::themeFont(theme, theme.type.bodyMedium), theme.error);
    design::applyLabelStyle(empty_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
    // The selector names the object because a style sheet also reaches child widgets: a plain
    // QFrame rule would put a border around labels inside the bar too, since QLabel is a QFrame.
    filterPanel_->setStyleSheet(QStringLiteral("QFrame#registry_filter_bar { border: 1px solid %1; border-radius: 12px; }")
                                    .arg(theme.outlineVariant.name()));
}

void RegistryListPage::setHeaderTexts(const QString& title, const QString& description) {
    title_->setText(title);
    description_->setText(description);
}

// Each call adds one more widget after the texts; an earlier action stays. The texts hold the
// stretch, so the action keeps its own width.
void RegistryListPage::setHeaderAction(QWidget* action) { headerLine_->addWidget(action, 0, Qt::AlignTop); }

void RegistryListPage::setFilterControls(QWidget* lead, const std::vector<QWidget*>& trailing) {
    lead_ = lead;
    trailing_ = trailing;
    // setParent hides a widget, which is why arrangeFilters ends by showing each control again.
    lead_->setParent(filterPanel_);
    for (QWidget* control : trailing_) control->setParent(filterPanel_);
    arrangeFilters();
}

// Rebuilds the filter lines for the current width. The controls must survive the clearing, since
// the same widgets go into the new rows. A resize may come before setFilterControls, and then
// there is nothing to arrange.
void RegistryListPage::arrangeFilters() {
    if (!lead_) return;
    design::clearLayout(filterColumn_, design::TakenWidgets::kept, design::NestedLayouts::emptied);
    auto* first = new QHBoxLayout;
    first->addWidget(lead_, 1);
    // When wide, rest stays the lead's own row and the addLayout after the loop adds that single
    // row. When compact, the lead's row is added first and rest becomes a second row, whose
    // stretch keeps the trailing controls together.
    QHBoxLayout* rest = first;
    if (compact_) {
        filterColumn_->addLayout(first);
        rest = new QHBoxLayout;
    }
    for (QWidget* control : trailing_) rest->addWidget(control);
    if (compact_) rest->addStretch(1);
    filterColumn_->addLayout(rest);
    lead_->show();
    for (QWidget* control : trailing_) control->show();
}

void RegistryListPage::setListView(QWidget* view) {
    if (listView_ == view) {
        // Updated in place: only its height may differ.
        fitContent();
        return;
    }
    // A reload keeps where the reader had scrolled to in the same kind of view.
    auto* previous = qobject_cast<QAbstractScrollArea*>(listView_);
    auto* next = qobject_cast<QAbstractScrollArea*>(view);
    // Read while the old view still exists. It stays 0, so the new view starts at the top, if
    // either view is not a scroll area or their names differ.
    const int scrolled =
        previous && next && previous->objectName() == next->objectName() ? previous->verticalScrollBar()->value() : 0;
    if (listView_) {
        listView_->hide();
        // The old view lives on until the event loop deletes it, so a reload started from a widget
        // inside it can still return there. RegistryRows::present therefore cuts it off from the
        // model beforehand.
        listView_->deleteLater();
    }
    listView_ = view;
    if (view) listHost_->layout()->addWidget(view);
    fitContent();
    if (scrolled > 0) {
        // The new view knows its height only once it is laid out.
        QPointer<QAbstractScrollArea> area = next;
        // setValue clamps to the new range: 900 in a list that now scrolls only to 400 ends at
        // 400.
        QTimer::singleShot(0, next, [area, scrolled] {
            if (area) area->verticalScrollBar()->setValue(scrolled);
        });
    }
}

void RegistryListPage::showContent(RegistryListContent content, const QString& errorText, const QString& emptyText) {
    content_ = content;
    error_->setText(errorText);
    empty_->setText(emptyText);
    switch (content) {
    case RegistryListContent::loading: stack_->setCurrentWidget(loading_); break;
    case RegistryListContent::error: stack_->setCurrentWidget(error_); break;
    case RegistryListContent::empty: stack_->setCurrentWidget(empty_); break;
    case RegistryListContent::list: stack_->setCurrentWidget(listHost_); break;
    }
    // Must follow the page switch, because fitContent looks at the stack's current widget.
    fitContent();
}

void RegistryListPage::setPagination(design::NuvraPaginationParams params) {
    // Taken before params is moved from on the next line.
    const bool shown = params.totalItems > 0;
    pagination_->setParams(std::move(params));
    pagination_->setVisible(shown);
}

void RegistryListPage::fitContent() {
    // Compact: the list is as tall as its content and the page scrolls.
    if (compact_ && listView_ && stack_->currentWidget() == listHost_) {
        // The hint covers the whole list only if the view is shrink-wrapped, which
        // RegistryRows::present sets from isCompact at each load.
        stack_->setMinimumHeight(listView_->sizeHint().height());
    } else {
        // Compact pages without a list keep 160 for the spinner or message. From 768 wide the
        // minimum is 0, so the stack can shrink to the window and the list scrolls itself.
        stack_->setMinimumHeight(compact_ ? 160 : 0);
    }
}

void RegistryListPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownOnce_) return;
    // Show events come again after each hide, so the flag limits the signal to one. It is set
    // before the signal in case a slot shows the page again.
    shownOnce_ = true;
    emit firstShown();
}

void RegistryListPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) emit languageChanged();
}

void RegistryListPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The page's own width counts, not the window's: 767 is compact, 768 is not. As compact_
    // starts false, a first resize below 768 also emits compactChanged.
    const bool compact = isCompactRegistryWidth(event->size().width());
    if (compact == compact_) return;
    // Set before the calls below, since arrangeFilters reads it and slots may ask isCompact.
    compact_ = compact;
    arrangeFilters();
    emit compactChanged(compact_);
    // Comes after the signal so that it measures the view as the owner's slots left it.
    fitContent();
}

}  // namespace nuvra
