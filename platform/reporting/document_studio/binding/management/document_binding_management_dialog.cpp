/*
 * Builds the dialog that lists the document's report objects and keeps it in step with the
 * controller. Typing in the search, tapping a segment and the controller's changed signal all lead
 * to render(), which reads the bindings anew, filters them into shown_, fills the table and has
 * renderActions() lay buttons over the rows. The dialog does not alter the list itself: inserts,
 * edits and removals go to other dialogs or to the controller, and their result comes back through
 * changed. Closing cuts that connection.
 */
#include "platform/reporting/document_studio/binding/management/document_binding_management_dialog.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/management/binding_editor_launch.h"
#include "platform/reporting/document_studio/binding/management/binding_management_rows.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcBindingManagement, "nuvra.reporting.studio.binding_management")

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraMaterialCell;
using design::NuvraTableCell;
using documents::DocumentStudioReportBinding;
using documents::ReportObjectKind;

namespace {

// The place of "col_actions" in render()'s columnKeys, counted from zero. It must move along when
// the columns there are reordered.
constexpr int kActionsColumn = 5;

// The dialog says nothing of a refused removal: the row simply stays.
QCoro::Task<> removeQuietly(QPointer<DocumentDataBindingController> controller, QString objectId) {
    // The coroutine runs detached from the click that started it, so it takes its arguments by
    // value and checks whether the controller still exists.
    if (!controller) co_return;
    try {
        auto removing = controller->removeBinding(objectId);
        co_await removing;
    } catch (...) {
        // Both the call and the wait lie inside the try, so a failure of either ends here, and
        // this debug line is its only trace.
        qCDebug(lcBindingManagement).noquote() << "Removing a report object failed:" << errorText(std::current_exception());
    }
}

}  // namespace

// The controller is held by bare pointer and not owned, so it has to outlive the dialog. The
// widget members have no initial values; render() writes to most of them and therefore runs last,
// after all of them are built.
DocumentBindingManagementDialog::DocumentBindingManagementDialog(const PlatformDocumentStudioLocalizations& texts,
                                                                 DocumentDataBindingController& controller, QWidget* parent)
    : QDialog(parent), texts_(texts), controller_(&controller) {
    setObjectName(QStringLiteral("document-binding-management-dialog"));
    applyStudioDirection(this, texts_);
    setWindowTitle(texts_.text(QStringLiteral("management_title")));
    // The dialog opens at its greatest width and can only gain height, from 640 up to 700.
    setMaximumSize(880, 700);
    resize(880, 640);

    auto* column = new QVBoxLayout(this);
    auto* titles = new QVBoxLayout;
    titles->addWidget(makeBoldLabel(windowTitle()));
    subtitle_ = makeMutedText(QString());
    subtitle_->setObjectName(QStringLiteral("management_subtitle"));
    titles->addWidget(subtitle_);
    const QString closeTip = texts_.text(QStringLiteral("btn_close"));
    column->addLayout(makeDialogHeader(this, QStringLiteral("settings"), titles, closeTip, QStringLiteral("management_close")));

    auto* tools = new QHBoxLayout;
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("management_search"));
    search_->setFixedWidth(240);
    search_->setPlaceholderText(texts_.text(QStringLiteral("management_search")));
    search_->setClearButtonEnabled(true);
    // textChanged also fires for setText(), so a search set from code filters just as a typed one
    // does.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchQuery_ = text.trimmed().toLower();
        render();
    });
    tools->addWidget(search_);
    filter_ = new design::NuvraSegmentedControl;
    filter_->setObjectName(QStringLiteral("management_kind_filter"));
    tools->addWidget(filter_);
    tools->addStretch();
    const QString insertField = texts_.text(QStringLiteral("insert_field"));
    auto* addField = new NuvraButton({.label = insertField,
                                      .onPressed =
                                          [this] {
                                              // Without a binding argument the dialog starts an
                                              // insert; openBindingEditor passes the binding to
                                              // edit. The new object appears in the list when the
                                              // controller emits changed.
                                              fireAndForget(DocumentStudioScalarBindingDialog::show(this, *controller_),
                                                            QStringLiteral("insert field"));
                                          },
                                      .icon = QStringLiteral("add")});
    addField->setObjectName(QStringLiteral("management_insert_field"));
    const QString insertTable = texts_.text(QStringLiteral("insert_table"));
    auto* addTable = new NuvraButton({.label = insertTable,
                                      .onPressed =
                                          [this] {
                                              fireAndForget(DocumentStudioTableBindingWizard::show(this, *controller_),
                                                            QStringLiteral("insert table"));
                                          },
                                      .variant = NuvraButtonVariant::secondary,
                                      .icon = QStringLiteral("table_chart")});
    addTable->setObjectName(QStringLiteral("management_insert_table"));
    column->addLayout(tools);
    // The insert buttons wrap below the search and filter.
    column->addLayout(makeTrailingRow({addField, addTable}));

    table_ = new design::NuvraMaterialDataTable;
    table_->setObjectName(QStringLiteral("management_table"));
    column->addWidget(table_, 1);
    empty_ = makeMutedText(texts_.text(QStringLiteral("no_matching_objects")));
    empty_->setObjectName(QStringLiteral("management_empty"));
    empty_->setAlignment(Qt::AlignCenter);
    // The same stretch as the table's: render() shows one of the two at a time, and either fills
    // the same space.
    column->addWidget(empty_, 1);

    auto* footer = new QHBoxLayout;
    total_ = makeMutedText(QString());
    total_->setObjectName(QStringLiteral("management_total"));
    footer->addWidget(total_, 1);
    // reject() makes QDialog emit finished, which leads to dispose().
    auto* done = new NuvraButton({.label = closeTip, .onPressed = [this] { reject(); }, .variant = NuvraButtonVariant::outlined});
    done->setObjectName(QStringLiteral("management_done"));
    footer->addWidget(done);
    column->addLayout(footer);

    // A closed dialog may live on for a while before it is deleted. Disconnecting at finished
    // keeps later changes in the document from redrawing it.
    connect(this, &QDialog::finished, this, &DocumentBindingManagementDialog::dispose);
    listening_ = connect(controller_, &DocumentDataBindingController::changed, this, &DocumentBindingManagementDialog::render);
    render();
}

// Covers a dialog that is destroyed without having been closed, where finished was not emitted.
DocumentBindingManagementDialog::~DocumentBindingManagementDialog() { dispose(); }

// May run twice, at finished and in the destructor. Disconnecting the same handle again does
// nothing but return false.
void DocumentBindingManagementDialog::dispose() { disconnect(listening_); }

// Rebuilds the contents from the controller's present state, so a caller only has to set
// kindFilter_ or searchQuery_ beforehand. It is also the slot for changed.
void DocumentBindingManagementDialog::render() {
    const QList<DocumentStudioReportBinding> all = controller_->canonicalBindings();
    // Counts the whole document, not the filtered rows: when a search leaves one object of five,
    // the subtitle and the total still say 5.
    const QString count = QString::number(all.size());
    subtitle_->setText(texts_.text(QStringLiteral("management_subtitle"), {{QStringLiteral("count"), count}}));
    total_->setText(texts_.text(QStringLiteral("total_objects"), {{QStringLiteral("count"), count}}));

    design::NuvraSegmentedControlParams segments;
    // Runs parallel to kBindingKindFilters: label i names filter i. A filter added there needs its
    // label at the same place here, or the loop reads past the end of this array.
    const char* labels[] = {"filter_all", "filter_scalar", "filter_kpi", "filter_table", "filter_chart"};
    for (int i = 0; i < kBindingKindFilters.size(); ++i) {
        segments.segments.push_back({.objectName = QStringLiteral("management_filter_") + kBindingKindFilters[i].toLower(),
                                     .text = texts_.text(QString::fromLatin1(labels[i]))});
    }
    segments.selected = int(kBindingKindFilters.indexOf(kindFilter_));
    segments.onTapped = [this](int index) {
        // Turns the segment's index back into a filter word: 2 gives "KPI". An index outside the
        // list falls back to "ALL".
        kindFilter_ = kBindingKindFilters.value(index, QStringLiteral("ALL"));
        render();
    };
    filter_->setParams(std::move(segments));

    // Kept as a member because renderActions() matches table rows to bindings by position. It has
    // to be set before the rows are built from it.
    shown_ = filterBindings(all, kindFilter_, searchQuery_);
    table_->setVisible(!shown_.isEmpty());
    empty_->setVisible(shown_.isEmpty());

    const DocumentStudioAuthoringCatalogue& catalogue = controller_->catalogue();
    design::NuvraMaterialDataTableParams params;
    // The order here fixes the order of the cells: each row below must append six cells in this
    // same order. The keys serve both as text keys for the headings and as column ids, so the ids
    // stay the same in every language.
    const char* columnKeys[] = {"col_type", "col_name", "col_query", "col_fields", "col_status", "col_actions"};
    QStringList ids;
    for (const char* key : columnKeys) {
        params.columns.append({.labelText = texts_.text(QString::fromLatin1(key))});
        ids.append(QString::fromLatin1(key));
    }
    params.columnIds = ids;
    params.tableId = QStringLiteral("reporting.bindings");
    params.columnSpacing = 16;
    params.showCheckboxColumn = false;
    for (const DocumentStudioReportBinding& binding : shown_) {
        design::NuvraMaterialRow row;
        row.cells.append({.content = NuvraTableCell::iconText(bindingKindIcon(binding), texts_.text(bindingKindKey(binding)))});
        NuvraTableCell name = NuvraTableCell::plain(bindingDisplayName(binding));
        name.fontWeight = QFont::Bold;
        row.cells.append({.content = name});
        row.cells.append({.content = NuvraTableCell::plain(bindingQueryText(binding, catalogue))});
        // A scalar shows its first mapped field, or "-" without one. Tables and charts show how
        // many fields they map, so five mappings read "5 columns" in English.
        const QString fields =
            binding.kind() == ReportObjectKind::scalar
                ? (binding.fieldMappings().isEmpty() ? QStringLiteral("-") : binding.fieldMappings().front().sourceField)
                : texts_.text(QStringLiteral("columns_count"),
                              {{QStringLiteral("count"), QString::number(binding.fieldMappings().size())}});
        row.cells.append({.content = NuvraTableCell::plain(fields)});
        // Judged anew on each render against the catalogue as it is now, so the badge follows a
        // change in the catalogue at the next render.
        const bool valid = isBindingValid(binding, catalogue);
        row.cells.append({.content = NuvraTableCell::badge(
                              texts_.text(valid ? QStringLiteral("status_valid") : QStringLiteral("status_invalid")),
                              valid ? design::NuvraBadgeVariant::success : design::NuvraBadgeVariant::error)});
        // Room for the two buttons laid over the cell.
        row.cells.append(
            {.content = NuvraTableCell::painted([](QPainter&, const QRectF&, const design::ControlTheme&) {}, QSizeF(84, 36))});
        params.rows.append(std::move(row));
    }
    // The rows must be in the model before renderActions() asks it for their indexes.
    table_->setParams(std::move(params));
    renderActions();
}

// Lays an edit and a remove button over the actions cell of each row. Row n of the model is taken
// to be shown_[n], so the table must keep the rows in the order render() gave them.
void DocumentBindingManagementDialog::renderActions() {
    QTableView* view = table_->view();
    // The view may hide or move columns, so the column's place is looked up. The result is -1 when
    // the actions column is not shown, and then no buttons are made.
    const int viewColumn = table_->shownPositions().indexOf(kActionsColumn);
    if (viewColumn < 0) return;
    QPointer<DocumentDataBindingController> controller = controller_;
    for (int row = 0; row < shown_.size(); ++row) {
        // A copy for the edit button to carry, since a later render replaces shown_ while the
        // lambda lives on.
        const DocumentStudioReportBinding binding = shown_[row];
        auto* cell = new QWidget;
        auto* buttons = design::paddedRow(cell, QMargins(4, 0, 4, 0));
        const QString editTip = texts_.text(QStringLiteral("action_edit"));
        auto* edit = new NuvraButton({.onPressed = [this, binding] { this->edit(binding); },
                                      .variant = NuvraButtonVariant::text,
                                      .icon = QStringLiteral("edit"),
                                      .tooltip = editTip,
                                      .isIconOnly = true});
        edit->setObjectName(QStringLiteral("binding-edit-") + binding.id());
        const QString removeTip = texts_.text(QStringLiteral("action_remove"));
        const QString id = binding.id();
        // Captures the guarded pointer and the id instead of the dialog, so a removal under way
        // does not depend on the dialog staying open.
        auto* remove = new NuvraButton({.onPressed = [controller, id] { fireAndForget(removeQuietly(controller, id)); },
                                        .variant = NuvraButtonVariant::text,
                                        .icon = QStringLiteral("delete_outline"),
                                        .tooltip = removeTip,
                                        .isIconOnly = true});
        remove->setObjectName(QStringLiteral("binding-remove-") + id);
        buttons->addWidget(edit);
        buttons->addWidget(remove);
        // The view takes ownership of the cell and deletes the widget it replaces at that index.
        view->setIndexWidget(view->model()->index(row, viewColumn), cell);
    }
}

void DocumentBindingManagementDialog::edit(const DocumentStudioReportBinding& binding) {
    openBindingEditor(this, *controller_, binding);
}

// The returned task lasts as long as the dialog is awaited. With a context, the parent is its
// top-level window rather than the widget itself; with null, the dialog has no parent.
QCoro::Task<> DocumentBindingManagementDialog::show(QWidget* context, DocumentDataBindingController& controller) {
    auto* dialog = new DocumentBindingManagementDialog(PlatformDocumentStudioLocalizations::current(), controller,
                                                       context ? context->window() : nullptr);
    co_await design::openDialog(dialog, design::PressOutside::closes);
}

}  // namespace nuvra::reporting
