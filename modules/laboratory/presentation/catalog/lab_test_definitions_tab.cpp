/*
 * Shows one of four stacked pages for the inputs last given to render(): a spinner, an error with
 * retry, an empty state or the list of cards. render() keeps the inputs, hands their actions to
 * the delegate, picks the page and then fills the model. The retry and empty-state buttons look in
 * inputs_ when pressed, so a new render needs no rewiring. A pressed card starts the openDetail()
 * coroutine, which may end by calling the host's import.
 */
#include "modules/laboratory/presentation/catalog/lab_test_definitions_tab.h"

#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_text.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_card_delegate.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_detail_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab::catalog {
LabTestDefinitionsTab::LabTestDefinitionsTab(QWidget* parent) : QWidget(parent) {
    auto* outer = design::flushColumn(this);
    // Pages must be added in the order of the View enum, loading 0, error 1, empty 2 and list 3,
    // because render() and view() cast between the enum and the page index.
    stack_ = new QStackedWidget(this);
    outer->addWidget(stack_);

    auto* loading = new QWidget;
    auto* loadingLayout = new QVBoxLayout(loading);
    auto* spinner = new design::NuvraSpinner(32, loading);
    spinner->setObjectName(QStringLiteral("labCatalogTabSpinner"));
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    stack_->addWidget(loading);

    stack_->addWidget(buildErrorView());

    empty_ = new design::NuvraEmptyState({});
    empty_->setObjectName(QStringLiteral("labCatalogEmpty"));
    stack_->addWidget(empty_);

    list_ = new QListView;
    list_->setObjectName(QStringLiteral("labCatalogList"));
    list_->setFrameShape(QFrame::NoFrame);
    // Lets the view ask for the size of each card instead of reusing the first one's, so cards may
    // differ in height.
    list_->setUniformItemSizes(false);
    list_->setResizeMode(QListView::Adjust);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setMouseTracking(true);
    list_->setSpacing(0);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->viewport()->setAutoFillBackground(false);
    model_ = new LabTestVersionListModel(list_);
    list_->setModel(model_);
    delegate_ = new LabTestVersionCardDelegate(
        [this](const LabTestVersionDTO& version) {
            // The delegate's callback is an ordinary function and cannot await, so the coroutine
            // is started here and left to finish by itself.
            fireAndForget(openDetail(version), QStringLiteral("catalog version detail"));
        },
        list_);
    list_->setItemDelegate(delegate_);
    auto* listPage = new QWidget;
    auto* listLayout = design::paddedColumn(listPage, QMargins(16, 16, 16, 0));
    listLayout->addWidget(list_);
    stack_->addWidget(listPage);
    // Has to follow the building of the pages, since it uses retry_, empty_ and list_.
    retranslate();
    design::watchRestyle(this, [this] { restyle(); });
}

void LabTestDefinitionsTab::retranslate() {
    design::NuvraEmptyStateParams empty;
    empty.icon = QStringLiteral("assignment");
    empty.title = lab("lbl_no_test_definitions");
    empty.message = lab("desc_no_test_definitions");
    empty.actionLabel = lab("btn_open_test_builder");
    // The builder opens only where the tab may edit.
    empty.onAction = [this] {
        // Read at press time, so the button follows the latest render; without onEdit the press
        // does nothing.
        if (inputs_.actions.onEdit) inputs_.actions.onEdit(labNewTestPlaceholder());
    };
    empty_->setParams(std::move(empty));
    // Starts from the button's current parameters so that changing the label keeps its retry
    // callback.
    design::NuvraButtonParams retry = retry_->params();
    retry.label = lab("btn_retry");
    retry_->setParams(std::move(retry));
    list_->viewport()->update();
}

void LabTestDefinitionsTab::restyle() {
    // The icon was given a fixed colour when built, so the current error colour has to be set
    // again.
    errorIcon_->setIcon(QStringLiteral("error_outline"), 48, design::controlThemeFor(this).error);
    list_->viewport()->update();
}

void LabTestDefinitionsTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// Besides returning the page, this fills errorIcon_, errorText_ and retry_, which render(),
// retranslate() and restyle() use without a null check.
QWidget* LabTestDefinitionsTab::buildErrorView() {
    const auto theme = design::controlThemeFor(this);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("labCatalogError"));
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    auto* icon = new design::IconView(page);
    icon->setIcon(QStringLiteral("error_outline"), 48, theme.error);
    errorIcon_ = icon;
    column->addWidget(icon, 0, Qt::AlignHCenter);
    errorText_ = design::plainText(new QLabel(page), design::TextWrap::words);
    errorText_->setObjectName(QStringLiteral("labCatalogErrorText"));
    errorText_->setAlignment(Qt::AlignCenter);
    column->addWidget(errorText_);
    retry_ = new design::NuvraButton({lab("btn_retry"),
                                      [this] {
                                          if (inputs_.onRetry) inputs_.onRetry();
                                      }},
                                     page);
    retry_->setObjectName(QStringLiteral("labCatalogRetry"));
    column->addWidget(retry_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

void LabTestDefinitionsTab::render(LabTestDefinitionsTabInputs inputs) {
    inputs_ = std::move(inputs);
    delegate_->setActions(inputs_.actions);
    // Loading wins over an error, and an error over the definitions. Inputs with isLoading set, an
    // error and one definition show the spinner.
    if (inputs_.isLoading) {
        stack_->setCurrentIndex(int(View::loading));
    } else if (inputs_.error) {
        errorText_->setText(*inputs_.error);
        stack_->setCurrentIndex(int(View::error));
    } else if (inputs_.definitions.empty()) {
        stack_->setCurrentIndex(int(View::empty));
    } else {
        stack_->setCurrentIndex(int(View::list));
    }
    // While loading or after an error the model is emptied, even if definitions were passed, so
    // the hidden list keeps no rows from an earlier render.
    model_->setRows(inputs_.isLoading || inputs_.error ? std::vector<LabTestVersionDTO>{} : inputs_.definitions);
}

LabTestDefinitionsTab::View LabTestDefinitionsTab::view() const { return View(stack_->currentIndex()); }

// Takes the version by value because the coroutine outlives the call that started it, and render()
// may replace the rows meanwhile.
QCoro::Task<> LabTestDefinitionsTab::openDetail(LabTestVersionDTO version) {
    QPointer<LabTestDefinitionsTab> self(this);
    // Copied before the wait, so the import offered by the dialog is the one that runs, even if a
    // later render() changes the actions.
    const LabVersionAction onImport = inputs_.actions.onImport;
    auto* dialog = new LabTestVersionDetailDialog(version, bool(onImport), this);
    const int code = co_await design::openDialog(dialog);
    // The tab may be destroyed while the dialog is open; self is then null and the import is
    // skipped.
    if (self && code == LabTestVersionDetailDialog::kImportChosen && onImport) onImport(version);
}

}  // namespace nuvra::lab::catalog
