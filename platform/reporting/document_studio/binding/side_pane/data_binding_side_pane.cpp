/*
 * Puts a document's bindings and the catalogue's queries into one side pane, with two lists behind
 * tabs, a shared search field and an editor for the selected table. The controller holds the data:
 * its changed signal runs render(), which refills both models and the editor from it. Presses in
 * the lists arrive as a row key and an action name and start a dialog or a coroutine that writes
 * through the controller. Those coroutines can outlive the pane, so they check for it before
 * touching it after a wait. The table editor works on tableDraft_, which is compared with the
 * current binding before it is written.
 */
#include "platform/reporting/document_studio/binding/side_pane/data_binding_side_pane.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/management/binding_editor_launch.h"
#include "platform/reporting/document_studio/binding/management/binding_management_rows.h"
#include "platform/reporting/document_studio/binding/management/document_binding_management_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_binding_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_object_delegate.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_objects_model.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_model.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_query_delegate.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"
#include "platform/reporting/document_studio/binding/side_pane/table_properties_editor.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSidePane, "nuvra.reporting.studio.side_pane")

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraSnackBar;
using design::NuvraSnackBarType;
using documents::DocumentStudioReportBinding;
using documents::ReportObjectKind;

namespace {

// Finds a binding by id and returns a copy, or nullopt when the controller no longer has it, which
// callers must expect because ids come from rows and drafts made earlier.
std::optional<DocumentStudioReportBinding> bindingById(const DocumentDataBindingController& controller, const QString& id) {
    const QList<DocumentStudioReportBinding> bindings = controller.canonicalBindings();
    for (const DocumentStudioReportBinding& binding : bindings) {
        if (binding.id() == id) return binding;
    }
    return std::nullopt;
}

const QString kStaleTableWarning =
    QStringLiteral("This table changed since its properties were loaded. They were reloaded; apply again.");

}  // namespace

DataBindingSidePane::DataBindingSidePane(const PlatformDocumentStudioLocalizations& texts,
                                         DocumentDataBindingController& controller, std::function<void()> onClose,
                                         QWidget* parent)
    : QWidget(parent), texts_(texts), controller_(&controller), onClose_(std::move(onClose)) {
    setObjectName(QStringLiteral("data_binding_side_pane"));
    applyStudioDirection(this, texts_);
    setFixedWidth(kWidth);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    auto* icon = new design::IconView;
    icon->setIcon(QStringLiteral("hub"), 20, theme.primary);
    header->addWidget(icon);
    header->addWidget(makeBoldLabel(texts_.text(QStringLiteral("side_title"))), 1);
    const QString hideTip = texts_.text(QStringLiteral("side_pane_toggle_hide"));
    auto* close = new NuvraButton({.onPressed =
                                       [this] {
                                           if (onClose_) onClose_();
                                       },
                                   .variant = NuvraButtonVariant::text,
                                   .icon = QStringLiteral("close"),
                                   .tooltip = hideTip,
                                   .isIconOnly = true});
    close->setObjectName(QStringLiteral("side_pane_close"));
    header->addWidget(close);
    column->addLayout(header);

    tabs_ = new design::NuvraSegmentedControl;
    tabs_->setObjectName(QStringLiteral("side_pane_tabs"));
    column->addWidget(tabs_);
    searchField_ = new QLineEdit;
    searchField_->setObjectName(QStringLiteral("side_pane_search"));
    searchField_->setClearButtonEnabled(true);
    // A keystroke only filters: the rows, their focus and the field's caret stay.
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Both lists get the text whichever tab is shown, so a tab switch needs no new filtering.
        // It is trimmed and lower-cased first: "  Sales " becomes "sales".
        search_ = text.trimmed().toLower();
        objects_->setSearch(search_);
        queries_->setSearch(search_);
        showEmptyStates();
    });
    column->addWidget(searchField_);

    // The editor is built on the same draft that applyTableProperties() reads when its callback
    // runs.
    editor_ = new TablePropertiesEditor(tableDraft_,
                                        [this] { fireAndForget(applyTableProperties(), QStringLiteral("table properties")); });
    editorArea_ = makePlainScroll(editor_);
    editorArea_->setObjectName(QStringLiteral("side_pane_table_editor"));
    editorArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // At most 360 high; the editor scrolls inside.
    editorArea_->setFixedHeight(360);
    column->addWidget(editorArea_);

    lists_ = new QStackedWidget;
    // Adds one page with the empty-state label above the list; showEmptyStates() shows one of the
    // two. Pages are numbered in the order of the calls, objects 0 and queries 1, and render()
    // selects them by these numbers.
    const auto listPage = [this](QLabel* empty, SidePaneList* list) {
        auto* page = new QWidget;
        auto* pageColumn = design::flushColumn(page);
        empty->setAlignment(Qt::AlignCenter);
        pageColumn->addWidget(empty);
        pageColumn->addWidget(list, 1);
        lists_->addWidget(page);
    };
    objectsModel_ = new BindingObjectsModel(this);
    objects_ = new SidePaneList(objectsModel_, new BindingObjectDelegate(texts_));
    objects_->setObjectName(QStringLiteral("side_pane_objects"));
    connect(objects_, &SidePaneList::pressed, this, &DataBindingSidePane::objectPressed);
    noObjects_ = makeMutedText(QString());
    noObjects_->setObjectName(QStringLiteral("side_pane_no_objects"));
    listPage(noObjects_, objects_);

    queriesModel_ = new BindingQueriesModel(texts_, this);
    queries_ = new SidePaneList(queriesModel_, new BindingQueryDelegate(texts_));
    queries_->setObjectName(QStringLiteral("side_queries_list"));
    queries_->setAccessibleName(texts_.text(QStringLiteral("side_queries")));
    connect(queries_, &SidePaneList::pressed, this, &DataBindingSidePane::queryPressed);
    noQueries_ = makeMutedText(texts_.text(QStringLiteral("no_published_queries")));
    noQueries_->setObjectName(QStringLiteral("side_pane_no_queries"));
    listPage(noQueries_, queries_);
    column->addWidget(lists_, 1);

    auto* footer = new QHBoxLayout;
    const QString manage = texts_.text(QStringLiteral("manage_objects"));
    auto* manageButton = new NuvraButton(
        {.label = manage,
         .onPressed =
             [this] { fireAndForget(DocumentBindingManagementDialog::show(this, *controller_), QStringLiteral("manage")); },
         .variant = NuvraButtonVariant::outlined});
    manageButton->setObjectName(QStringLiteral("manage_bindings_footer_button"));
    footer->addWidget(manageButton, 1);
    const QString scalarTip = texts_.text(QStringLiteral("insert_scalar_new"));
    auto* scalar = new NuvraButton(
        {.onPressed =
             [this] { fireAndForget(DocumentStudioScalarBindingDialog::show(this, *controller_), QStringLiteral("scalar")); },
         .variant = NuvraButtonVariant::text,
         .icon = QStringLiteral("text_fields"),
         .tooltip = scalarTip,
         .isIconOnly = true});
    scalar->setObjectName(QStringLiteral("side_pane_insert_scalar"));
    const QString tableTip = texts_.text(QStringLiteral("insert_table_new"));
    auto* table = new NuvraButton(
        {.onPressed =
             [this] { fireAndForget(DocumentStudioTableBindingWizard::show(this, *controller_), QStringLiteral("table")); },
         .variant = NuvraButtonVariant::text,
         .icon = QStringLiteral("table_chart"),
         .tooltip = tableTip,
         .isIconOnly = true});
    table->setObjectName(QStringLiteral("side_pane_insert_table"));
    footer->addWidget(scalar);
    footer->addWidget(table);
    column->addLayout(footer);

    listening_ = connect(controller_, &DocumentDataBindingController::changed, this, &DataBindingSidePane::render);
    // The first fill comes last, since render() uses the tabs, the search field, the editor and
    // both lists.
    render();
}

// QObject would drop the connection only in its own destructor, after this class's members are
// gone. Cutting it here keeps a late changed signal from running render() on a half-destroyed
// pane.
DataBindingSidePane::~DataBindingSidePane() { disconnect(listening_); }

void DataBindingSidePane::setTab(BindingSidePaneTab tab) {
    tab_ = tab;
    render();
}

// Brings the whole pane in line with the controller and tab_. It runs on each changed signal and
// tab switch, so it must be repeatable: it replaces texts, rows and selection and does not add to
// them. The count in the objects tab is that of all bindings, whatever the search hides.
void DataBindingSidePane::render() {
    const int count = int(controller_->canonicalBindings().size());
    design::NuvraSegmentedControlParams segments;
    const QString objectsTitle = texts_.text(QStringLiteral("side_objects"), {{QStringLiteral("count"), QString::number(count)}});
    segments.segments.push_back({.objectName = QStringLiteral("side_tab_objects"), .text = objectsTitle});
    objects_->setAccessibleName(objectsTitle);
    segments.segments.push_back(
        {.objectName = QStringLiteral("side_tab_queries"), .text = texts_.text(QStringLiteral("side_queries"))});
    segments.selected = tab_ == BindingSidePaneTab::objects ? 0 : 1;
    segments.onTapped = [this](int index) { setTab(index == 0 ? BindingSidePaneTab::objects : BindingSidePaneTab::schema); };
    tabs_->setParams(std::move(segments));
    searchField_->setPlaceholderText(
        texts_.text(tab_ == BindingSidePaneTab::objects ? QStringLiteral("search_objects") : QStringLiteral("search_queries")));
    lists_->setCurrentIndex(tab_ == BindingSidePaneTab::objects ? 0 : 1);
    renderTableEditor();
    objectsModel_->setBindings(controller_->canonicalBindings(), controller_->catalogue(), controller_->selectedObjectId(),
                               texts_);
    queriesModel_->setCatalogue(controller_->catalogue());
    // Must follow both model updates, because it reads their row counts.
    showEmptyStates();
}

// Swaps each list for its label when it has no rows to show. The list's own model is counted after
// the search, objectsModel_ before it: with 5 bindings and a search that fits none, the counts are
// 0 and 5 and the text is "no_search_results"; with no bindings both are 0 and it is
// "no_bound_objects". The queries label keeps one text for both cases.
void DataBindingSidePane::showEmptyStates() {
    const bool anyObject = objects_->model()->rowCount() > 0;
    noObjects_->setText(
        texts_.text(objectsModel_->rowCount() == 0 ? QStringLiteral("no_bound_objects") : QStringLiteral("no_search_results")));
    noObjects_->setVisible(!anyObject);
    objects_->setVisible(anyObject);
    const bool anyQuery = queries_->model()->rowCount() > 0;
    noQueries_->setVisible(!anyQuery);
    queries_->setVisible(anyQuery);
}

// Shows the editor while the objects tab is open and the selected binding is a table; otherwise it
// is hidden and the draft is left alone.
void DataBindingSidePane::renderTableEditor() {
    const std::optional<DocumentStudioReportBinding> selected = controller_->selectedBinding();
    const bool table = tab_ == BindingSidePaneTab::objects && selected && selected->kind() == ReportObjectKind::table;
    // prepare() stands first in the test below so that it runs each time; behind the other
    // condition it would be skipped when the editor comes back. If neither holds, the fields are
    // not rebuilt, so a changed signal leaves them in place while the user types.
    if (table) {
        // Fields are built anew when another table is loaded or the editor comes back.
        if (tableDraft_.prepare(*selected) || !editorShown_) editor_->rebuild();
    }
    // Set after the test above, which needs the state from the previous render.
    editorShown_ = table;
    editorArea_->setVisible(table);
}

// Maps a press on an object row to its operation. Both move actions share one coroutine, with true
// for up and false for down; an action not listed here is ignored.
void DataBindingSidePane::objectPressed(const QString& id, const QString& action) {
    if (action == kObjectMoveUp || action == kObjectMoveDown)
        fireAndForget(move(id, action == kObjectMoveUp), QStringLiteral("move"));
    else if (action == kObjectEdit)
        edit(id);
    else if (action == kObjectRemove)
        fireAndForget(remove(id), QStringLiteral("remove"));
}

// The press carries the row's key, so the query's reference is looked up in the list first. The
// table and chart dialogs open with that reference, while a field's insert opens the same scalar
// dialog as the footer button and passes no reference.
void DataBindingSidePane::queryPressed(const QString& key, const QString& action) {
    const QModelIndex index = queries_->indexOf(key);
    const QString ref = index.data(kSidePaneQueryRefRole).toString();
    if (action == kQueryToggle) {
        queriesModel_->setExpanded(ref, !queriesModel_->isExpanded(ref));
    } else if (action == kQueryInsertTable) {
        fireAndForget(DocumentStudioTableBindingWizard::show(this, *controller_, std::nullopt, ref),
                      QStringLiteral("table from query"));
    } else if (action == kQueryInsertChart) {
        fireAndForget(DocumentStudioChartBindingDialog::show(this, *controller_, std::nullopt, ref),
                      QStringLiteral("chart from query"));
    } else if (action == kFieldInsertScalar) {
        fireAndForget(DocumentStudioScalarBindingDialog::show(this, *controller_), QStringLiteral("scalar"));
    }
}

// The type is a NuvraSnackBarType passed as int, so callers must cast from that enum. A message
// for a hidden pane is dropped.
void DataBindingSidePane::toast(int type, const QString& message) {
    if (isVisible()) NuvraSnackBar::show(this, static_cast<NuvraSnackBarType>(type), message);
}

// Takes the id by value, because the coroutine can still be waiting when the caller's string is
// gone. Nothing of the pane is used after the wait, so no check for it is needed; a failure is
// logged and not shown.
QCoro::Task<> DataBindingSidePane::move(QString id, bool up) {
    QPointer<DocumentDataBindingController> controller = controller_;
    try {
        auto moving = controller->moveBinding(id, up);
        co_await moving;
    } catch (...) {
        qCCritical(lcSidePane).noquote() << "Could not move " + id << errorText(std::current_exception());
    }
}

// Asks first, then removes. The pane can be destroyed during either wait, so self is tested after
// both, before controller_, texts_ or toast() is used.
QCoro::Task<> DataBindingSidePane::remove(QString id) {
    QPointer<DataBindingSidePane> self = this;
    auto asking = confirmBindingRemoval(this, texts_, id);
    const bool confirmed = co_await std::move(asking);
    if (!self || !confirmed) co_return;
    std::exception_ptr failure;
    try {
        auto removing = controller_->removeBinding(id);
        co_await removing;
    } catch (...) {
        failure = std::current_exception();
    }
    // The exception was stored so that it can be handled here, after the check that the pane still
    // exists.
    if (!failure || !self) co_return;
    // The log gets the full error text, while the user sees a localized message chosen by key,
    // with "object_canvas_failed" given as the fallback.
    qCWarning(lcSidePane).noquote() << "Removing " + id + " failed:" << errorText(failure);
    toast(int(NuvraSnackBarType::error),
          texts_.text(documentStudioSafeErrorKey(failure, QStringLiteral("object_canvas_failed"))));
}

// Does nothing when the binding has gone since the row was drawn.
void DataBindingSidePane::edit(const QString& id) {
    if (const std::optional<DocumentStudioReportBinding> binding = bindingById(*controller_, id)) {
        openBindingEditor(this, *controller_, *binding);
    }
}

// Writes the draft to the table it was loaded from, which is found by the draft's own id and not
// by the current selection. The checks run before anything is written: a table must be loaded and
// still exist, its colours must be valid, and its spec must not have changed since loading. A
// colour problem leaves the draft as typed, so the user can correct it.
QCoro::Task<> DataBindingSidePane::applyTableProperties() {
    if (!tableDraft_.loadedTableId) co_return;
    const std::optional<DocumentStudioReportBinding> current = bindingById(*controller_, *tableDraft_.loadedTableId);
    if (!current) co_return;
    if (const std::optional<QString> problem = tableDraft_.colourProblem()) {
        toast(int(NuvraSnackBarType::warning), *problem);
        co_return;
    }
    // Values taken from an older spec would undo the newer change.
    if (tableDraft_.isStale(*current)) {
        // The reload replaces the typed values, and the rebuild has to follow it for the fields to
        // show the new draft. Nothing is written until the user applies again.
        tableDraft_.load(*current);
        editor_->rebuild();
        toast(int(NuvraSnackBarType::warning), kStaleTableWarning);
        co_return;
    }
    // From here on the pane may disappear during the wait, so self guards all later use of
    // members, and the id is kept as a copy of its own.
    QPointer<DataBindingSidePane> self = this;
    const QString id = current->id();
    std::exception_ptr failure;
    try {
        auto updating = controller_->updateBindingSpec(id, tableDraft_.appliedSpec(*current));
        co_await updating;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        toast(int(NuvraSnackBarType::error), QStringLiteral("Unable to update table properties: ") + errorText(failure));
        co_return;
    }
    // The copy now matches what was written.
    if (const std::optional<DocumentStudioReportBinding> written = bindingById(*controller_, id)) {
        // The text is taken from the binding as the controller now holds it, not from the draft,
        // so it also covers changes made to the spec on its way in. If the binding was removed
        // meanwhile, the old text stays.
        tableDraft_.loadedSpecText = specText(*written);
    }
    toast(int(NuvraSnackBarType::success), QStringLiteral("Table properties updated."));
}

}  // namespace nuvra::reporting
