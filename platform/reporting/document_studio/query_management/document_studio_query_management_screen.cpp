/*
 * Shows the saved queries as cards and lets the user search, filter, rename, duplicate, preview
 * and delete them. The widgets hold no truth of their own: input goes to the controller, whose
 * changed signal runs render(), and render() sets the filters, the search text and the body from
 * the controller's state. A press on a card reaches triggerAction(), which copies the row and
 * hands it to a callback or to a coroutine that awaits the controller and ends in a snack bar. The
 * screen can be destroyed during such a wait, so the coroutines that go on to touch it test a
 * QPointer after each wait. applyWidth() deals only with placing the toolbar widgets.
 */
#include "platform/reporting/document_studio/query_management/document_studio_query_management_screen.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/document_studio/query_management/query_card_list.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/document_studio/query_management/query_management_rules.h"
#include "platform/reporting/document_studio/query_management/query_preview_opener.h"
#include "platform/reporting/document_studio/query_management/query_rename_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace nuvra::reporting {

using design::NuvraSnackBar;
using design::NuvraSnackBarType;

namespace {

// Error codes from the controller pass through here as keys too, so each code needs a text in this
// namespace. The laboratory namespace below serves the refresh and retry labels.
QString qmText(QStringView key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }
QString labText(QStringView key) { return nuvra::tr(key, {}, u"laboratory"); }

}  // namespace

// inputs_ is declared before controller_, so the initialiser reads the pointer from the filled
// member and not from the moved-from parameter. Swapping the two declarations would read inputs_
// before it exists.
DocumentStudioQueryManagementScreen::DocumentStudioQueryManagementScreen(QueryManagementScreenInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), controller_(inputs_.controller) {
    setObjectName(QStringLiteral("query-management-screen"));
    // The made controller is a child of the screen, and ownsController_ decides later whether the
    // screen loads and disposes it. A borrowed controller gets neither: its owner starts the load
    // and ends its life.
    if (!controller_) {
        controller_ = new QueryManagementController(inputs_.facilityId, inputs_.repository, inputs_.tenantId, {}, this);
        ownsController_ = true;
    }
    auto* column = design::flushColumn(this, 0);

    toolbar_ = new QWidget(this);
    toolbar_->setObjectName(QStringLiteral("query-management-toolbar"));
    // A plain QWidget draws the border of its style sheet only with this attribute. The selector
    // by object name keeps the border off the widgets inside the toolbar.
    toolbar_->setAttribute(Qt::WA_StyledBackground);
    toolbar_->setStyleSheet(QStringLiteral("#query-management-toolbar { border-bottom: 1px solid %1; }")
                                .arg(design::controlThemeFor(this).border.name()));
    auto* toolbarColumn = design::paddedColumn(toolbar_, QMargins(12, 8, 12, 8));
    firstRow_ = new QHBoxLayout;
    toolbarColumn->addLayout(firstRow_);
    // The second row sits in a widget of its own because a layout cannot be hidden, and an empty
    // row would still take up space.
    secondRowHost_ = new QWidget(toolbar_);
    secondRow_ = new design::FlowLayout(secondRowHost_);
    secondRow_->setContentsMargins(0, 0, 0, 0);
    toolbarColumn->addWidget(secondRowHost_);

    // Without a back handler back_ stays null, which applyWidth() checks before placing it.
    if (inputs_.onBack) {
        const QString backTip = qmText(u"qm_back_to_doc");
        back_ = new design::NuvraIconButton(
            {.icon = QStringLiteral("arrow_back"), .tooltip = backTip, .onPressed = inputs_.onBack}, toolbar_);
        back_->setObjectName(QStringLiteral("btn_back_to_document"));
    }
    search_ = new design::NuvraSearchBox({.hint = qmText(u"qm_search_hint"),
                                          .onChanged = [this](const QString& text) { controller_->setSearchText(text); },
                                          .onClear =
                                              [this] {
                                                  search_->lineEdit()->clear();
                                                  controller_->setSearchText(QString());
                                              }},
                                         toolbar_);
    search_->setObjectName(QStringLiteral("query-management-search"));
    // A borrowed controller may already carry a search text from earlier use.
    search_->lineEdit()->setText(controller_->searchText());
    applicationFilter_ = new QComboBox(toolbar_);
    applicationFilter_->setObjectName(QStringLiteral("query-filter-application"));
    // QComboBox emits activated only when the user picks an entry, so refilling the box in
    // render() does not come back here as a choice. The "all" entry carries an empty string, which
    // reaches the controller as the selection.
    connect(applicationFilter_, &QComboBox::activated, this,
            [this](int index) { controller_->setSelectedApplication(applicationFilter_->itemData(index).toString()); });
    datasetFilter_ = new QComboBox(toolbar_);
    datasetFilter_->setObjectName(QStringLiteral("query-filter-dataset"));
    connect(datasetFilter_, &QComboBox::activated, this,
            [this](int index) { controller_->setSelectedDataset(datasetFilter_->itemData(index).toString()); });
    refresh_ = new design::NuvraIconButton({.icon = QStringLiteral("refresh"),
                                            .tooltip = labText(u"btn_refresh"),
                                            .onPressed = [this] { fireAndForget(controller_->refresh()); }},
                                           toolbar_);
    refresh_->setObjectName(QStringLiteral("query-management-refresh"));
    newQuery_ = new design::NuvraButton({.label = qmText(u"qm_new_query"),
                                         .onPressed =
                                             [this] {
                                                 if (inputs_.onNewQuery) inputs_.onNewQuery();
                                             },
                                         .icon = QStringLiteral("add"),
                                         .tooltip = qmText(u"qm_new_query")},
                                        toolbar_);
    newQuery_->setObjectName(QStringLiteral("btn_create_new_query"));
    column->addWidget(toolbar_);

    body_ = new QStackedWidget(this);
    loadingView_ = new QWidget(body_);
    auto* loadingColumn = new QVBoxLayout(loadingView_);
    loadingColumn->addWidget(new design::NuvraSpinner(32, loadingView_), 0, Qt::AlignCenter);
    loadingView_->setObjectName(QStringLiteral("query-management-loading"));
    errorView_ = new QWidget(body_);
    errorView_->setObjectName(QStringLiteral("query-management-error"));
    auto* errorColumn = new QVBoxLayout(errorView_);
    errorColumn->addStretch();
    auto* errorIcon = new design::IconView(errorView_);
    errorIcon->setIcon(QStringLiteral("error_outline"), 48, design::controlThemeFor(this).error);
    errorColumn->addWidget(errorIcon, 0, Qt::AlignHCenter);
    errorText_ = design::makePlainLabel(QString());
    errorText_->setObjectName(QStringLiteral("query-management-error-text"));
    errorText_->setAlignment(Qt::AlignCenter);
    errorText_->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(this).error.name()));
    errorColumn->addWidget(errorText_);
    auto* retry = new design::NuvraButton(
        {.label = labText(u"btn_retry"), .onPressed = [this] { fireAndForget(controller_->refresh()); }}, errorView_);
    retry->setObjectName(QStringLiteral("query-management-retry"));
    errorColumn->addWidget(retry, 0, Qt::AlignHCenter);
    errorColumn->addStretch();
    // The row the delegate reports counts the cards now shown, after search and filters, and is no
    // index into the payload.
    list_ = new QueryCardList(body_);
    connect(list_->delegate(), &QueryCardDelegate::actionTriggered, this,
            [this](int row, QueryCardAction action) { fireAndForget(triggerAction(row, action)); });
    emptyView_ = design::makePlainLabel(qmText(u"qm_no_queries"));
    emptyView_->setObjectName(QStringLiteral("query-management-empty"));
    emptyView_->setAlignment(Qt::AlignCenter);
    // The casts give the braced list one element type, QWidget*, without which it cannot be
    // deduced.
    for (QWidget* view : {loadingView_, errorView_, static_cast<QWidget*>(list_), static_cast<QWidget*>(emptyView_)})
        body_->addWidget(view);
    column->addWidget(body_, 1);

    // The order matters from here on. render() touches nearly all the widgets, so the signal is
    // connected only once they exist; applyWidth() sets oneRow_, which render() reads; and the
    // load starts last, so that its changes find a connected and placed screen.
    connect(controller_, &QueryManagementController::changed, this, &DocumentStudioQueryManagementScreen::render);
    applyWidth(width());
    render();
    if (ownsController_) fireAndForget(controller_->load());
}

// A borrowed controller must still be alive at this point, since the disconnect goes through its
// pointer.
DocumentStudioQueryManagementScreen::~DocumentStudioQueryManagementScreen() {
    // Cut first, so that a signal sent from dispose() cannot run render() on a screen being torn
    // down. An owned controller is deleted afterwards with the screen's other children.
    disconnect(controller_, nullptr, this, nullptr);
    if (ownsController_) controller_->dispose();
}

// Rebuilds a box as the "all" entry followed by one entry per code, then selects the controller's
// choice. With codes A and B, a selection of B is found at index 2; a selection missing from the
// codes gives -1, which qMax turns into 0, the "all" entry.
void DocumentStudioQueryManagementScreen::fillFilter(QComboBox* box, const QString& allKey, const QStringList& codes,
                                                     const QString& selected) {
    // Clearing and refilling would otherwise emit index changes for each step.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(qmText(allKey), QString());
    for (const QString& code : codes) box->addItem(code, code);
    box->setCurrentIndex(qMax(0, box->findData(selected)));
}

// Sets every state-dependent part anew from the controller, so it may run at any time after
// construction and any number of times. Visibility of the filters and the new-query button has to
// be settled before the second row is judged.
void DocumentStudioQueryManagementScreen::render() {
    const auto& payload = controller_->payload();
    // Hidden until a payload has arrived and grants the right to create.
    newQuery_->setVisible(payload && payload->workspaceActions.canCreateQuery);
    const QStringList applications = controller_->availableApplications();
    const QStringList datasets = controller_->availableDatasets();
    fillFilter(applicationFilter_, QStringLiteral("qm_filter_all_apps"), applications, controller_->selectedApplication());
    fillFilter(datasetFilter_, QStringLiteral("qm_filter_all_datasets"), datasets, controller_->selectedDataset());
    // One code leaves nothing to choose between, so a filter appears from two codes up.
    applicationFilter_->setVisible(applications.size() >= 2);
    datasetFilter_->setVisible(datasets.size() >= 2);
    // Writing only on a difference matters while the user types: setText() moves the cursor to the
    // end, even when the text is the same. The blocker keeps the write from returning to the
    // controller as typed input.
    if (search_->lineEdit()->text() != controller_->searchText()) {
        const QSignalBlocker blocker(search_->lineEdit());
        search_->lineEdit()->setText(controller_->searchText());
    }
    // isHidden() tells each widget's own state. isVisible() would be false for them whenever this
    // host is hidden, and the row could then never come back.
    secondRowHost_->setVisible(!oneRow_ &&
                               (!applicationFilter_->isHidden() || !datasetFilter_->isHidden() || !newQuery_->isHidden()));

    // Counts the whole payload, not the filtered rows, so a refresh leaves the present cards
    // standing and the spinner shows only when there is nothing yet. The order of the branches
    // then ranks the views: an error replaces the cards even when rows exist, and the empty text
    // also serves a search that matches nothing.
    const bool hasRows = payload && !payload->queries.isEmpty();
    const QList<QueryManagementRow> rows = controller_->filteredQueries();
    if (controller_->loading() && !hasRows) {
        body_->setCurrentWidget(loadingView_);
    } else if (controller_->errorCode()) {
        errorText_->setText(qmText(*controller_->errorCode()));
        body_->setCurrentWidget(errorView_);
    } else if (!rows.isEmpty()) {
        list_->cards()->setRows(rows, PlatformLocalizationEngine::currentLanguage());
        body_->setCurrentWidget(list_);
    } else {
        body_->setCurrentWidget(emptyView_);
    }
}

// Runs on each resize, so both parts act only on a change: the button gets new parameters when its
// icon-only state flips, and the widgets move when the number of rows flips.
void DocumentStudioQueryManagementScreen::applyWidth(int width) {
    const bool oneRow = QueryManagementRules::toolbarIsOneRow(width);
    auto params = newQuery_->params();
    if (params.isIconOnly != QueryManagementRules::newQueryIconOnly(width)) {
        params.isIconOnly = QueryManagementRules::newQueryIconOnly(width);
        newQuery_->setParams(params);
    }
    // oneRow_ starts as true, so without placed_ a wide first width would look unchanged and the
    // widgets would never enter a row.
    if (placed_ && oneRow == oneRow_) return;
    placed_ = true;
    oneRow_ = oneRow;
    // The same widgets move between the two rows, so typed text and focus stay.
    if (back_) firstRow_->addWidget(back_);
    // Adding a widget to a layout takes it out of the one it was in and appends it, so the order
    // of these calls is the order on screen. All of a row's widgets are added again, which puts
    // refresh behind the filters when two rows become one.
    firstRow_->addWidget(search_, 1);
    if (oneRow) {
        firstRow_->addWidget(applicationFilter_);
        firstRow_->addWidget(datasetFilter_);
        firstRow_->addWidget(refresh_);
        firstRow_->addWidget(newQuery_);
    } else {
        firstRow_->addWidget(refresh_);
        secondRow_->addWidget(applicationFilter_);
        secondRow_->addWidget(datasetFilter_);
        secondRow_->addWidget(newQuery_);
    }
    // The same rule as in render(), needed here because a resize brings no change from the
    // controller.
    secondRowHost_->setVisible(!oneRow &&
                               (!applicationFilter_->isHidden() || !datasetFilter_->isHidden() || !newQuery_->isHidden()));
}

void DocumentStudioQueryManagementScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The rules are applied to the toolbar's width; the screen's own stands in while the toolbar
    // has none.
    applyWidth(toolbar_->width() > 0 ? toolbar_->width() : width());
}

void DocumentStudioQueryManagementScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Brings the "all" entries, the card names and the error text into the new language.
    if (event->type() == QEvent::LanguageChange) render();
}

QCoro::Task<> DocumentStudioQueryManagementScreen::triggerAction(int row, QueryCardAction action) {
    const QList<QueryManagementRow>& rows = list_->cards()->rows();
    // The row may be out of date by the time the action runs; with three cards, row 3 or -1 ends
    // quietly.
    if (row < 0 || row >= rows.size()) co_return;
    // Copied because rows() is a reference into the card model, and a render() during one of the
    // waits below may replace its contents.
    const QueryManagementRow target = rows[row];
    switch (action) {
    case QueryCardAction::preview: {
        auto opening = QueryPreviewOpener::open(this, inputs_.facilityId, target, controller_->repository(), inputs_.tenantId);
        co_await std::move(opening);
        break;
    }
    case QueryCardAction::edit:
        if (inputs_.onEdit) inputs_.onEdit(target, true);
        break;
    case QueryCardAction::rename: co_await renameQuery(target); break;
    case QueryCardAction::duplicate: co_await duplicateQuery(target); break;
    case QueryCardAction::remove: co_await deleteQuery(target); break;
    }
}

// Must follow directly on the awaited call, as it reads whatever error the controller holds at
// that moment. A failure that left no code shows nothing.
void DocumentStudioQueryManagementScreen::showOutcome(bool ok, QStringView successKey) {
    if (ok) {
        NuvraSnackBar::show(this, NuvraSnackBarType::success, qmText(successKey));
    } else if (const auto& code = controller_->errorCode()) {
        NuvraSnackBar::show(this, NuvraSnackBarType::error, qmText(*code));
    }
}

// The row is taken by value so that it lives in the coroutine's frame across the waits, as in the
// two coroutines below.
QCoro::Task<> DocumentStudioQueryManagementScreen::renameQuery(QueryManagementRow row) {
    QPointer<DocumentStudioQueryManagementScreen> self(this);
    // Read once, so the name is saved under the language in which it was shown and compared, even
    // if the language changes while the dialog is open.
    const QString language = PlatformLocalizationEngine::currentLanguage();
    const QString current = row.localizedName(language);
    // Names read as the cards show them: another card's may not be taken.
    QStringList taken;
    // The query's own name is left out of the taken ones, so keeping it is no clash. Without a
    // payload the list stays empty.
    if (const auto& payload = controller_->payload())
        for (const QueryManagementRow& other : payload->queries)
            if (other.id != row.id) taken << other.localizedName(language);
    auto asking = QueryRenameDialog::ask(this, current, taken);
    const std::optional<QString> name = co_await std::move(asking);
    // self comes first because the next lines use members. No answer and an unchanged name both
    // end here without a message.
    if (!self || !name || *name == current) co_return;
    QPointer<QueryManagementController> controller(controller_);
    auto renaming = controller->renameQuery(row, language, *name);
    const bool ok = co_await std::move(renaming);
    // Tested again, since the screen may have gone during the second wait and showOutcome() needs
    // it.
    if (!self) co_return;
    showOutcome(ok, u"qm_rename_success");
}

QCoro::Task<> DocumentStudioQueryManagementScreen::duplicateQuery(QueryManagementRow row) {
    QPointer<DocumentStudioQueryManagementScreen> self(this);
    // Starts at once, without a question, as a copy takes nothing away.
    auto duplicating = controller_->duplicateQuery(row.id);
    const bool ok = co_await std::move(duplicating);
    if (!self) co_return;
    showOutcome(ok, u"qm_duplicate_success");
}

QCoro::Task<> DocumentStudioQueryManagementScreen::deleteQuery(QueryManagementRow row) {
    QPointer<DocumentStudioQueryManagementScreen> self(this);
    auto asking = design::NuvraConfirmationDialog::show(this, qmText(u"qm_delete_query_title"), qmText(u"qm_delete_query_msg"),
                                                        qmText(u"qm_delete_query_confirm"), qmText(u"qm_delete_draft_cancel"),
                                                        {.isDanger = true});
    const std::optional<bool> answer = co_await std::move(asking);
    // The answer has three states: only an explicit yes goes on, while no answer and a refusal
    // both stop here.
    if (!self || answer != true) co_return;
    auto deleting = controller_->deleteQuery(row.id);
    const bool ok = co_await std::move(deleting);
    if (!self) co_return;
    showOutcome(ok, u"qm_delete_query_success");
}

}  // namespace nuvra::reporting
