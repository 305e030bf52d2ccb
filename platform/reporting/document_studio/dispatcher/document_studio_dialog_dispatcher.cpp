/*
 * Runs the studio's report-object operations as coroutines: each checks its preconditions, loads a
 * catalogue or list where its dialog needs one, awaits the dialog and, for rename, remove and
 * move, awaits the change on the binding controller. Canvas commands and ribbon calls meet in the
 * same free functions, which take the shared Parts instead of the dispatcher. The controllers are
 * held weakly, so they and the page are checked again after a wait before they are used. Failures
 * of a change end as one message key for the user.
 */
#include "platform/reporting/document_studio/dispatcher/document_studio_dialog_dispatcher.h"

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_object_commands.h"
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"

#include <QPointer>

#include <exception>
#include <utility>

namespace nuvra::reporting {

// The collaborators, kept apart from the dispatcher so that a running coroutine can hold them by
// its own shared pointer. The three controllers are not owned: a QPointer becomes null when its
// controller is destroyed, and code that has awaited something must test it again.
struct DocumentStudioDialogDispatcher::Parts {
    QPointer<documents::DocumentStudioController> studio;
    QPointer<DocumentDataBindingController> bindings;
    QPointer<QueryManagementController> queries;
    ShowStudioMessage showMessage;
    DocumentStudioDialogLaunchers launchers;

    // A studio controller gone counts as read-only: nothing may change then.
    bool readOnly() const { return studio.isNull() || studio->state().isReadOnly; }
    void error(const QString& key) const { showMessage({.key = key, .isError = true}); }
    void info(const QString& key) const { showMessage({.key = key}); }
};

namespace {

using Parts = DocumentStudioDialogDispatcher::Parts;
using PartsRef = std::shared_ptr<const Parts>;

// Loads the query catalogue first; a failed load still opens the dialog,
// which shows the catalogue's state. False when the page or the binding
// controller went away meanwhile.
QCoro::Task<bool> catalogueFirst(PartsRef parts, DocumentStudioViewContext context) {
    // Tested before the load as well as after it, because the controller may already be gone when
    // the operation starts.
    if (parts->bindings.isNull()) co_return false;
    try {
        co_await parts->bindings->ensureCatalogueLoaded();
    } catch (const std::exception& error) {
        NuvraLogger::warning(QStringLiteral("Query catalogue unavailable for a binding dialog: ") +
                             QString::fromUtf8(error.what()));
    }
    // The load may have taken a while, so page and controller are judged by their state now.
    // Callers can use the controller right after a true answer, until their next await.
    co_return context.isShown() && !parts->bindings.isNull();
}

// Works on the selected binding, not on an id. A kind whose launcher is empty opens nothing and
// shows no message.
QCoro::Task<> edit(PartsRef parts, DocumentStudioViewContext context) {
    if (!co_await catalogueFirst(parts, context)) co_return;
    // Read after the catalogue load, so a selection changed during the load is the one that gets
    // edited.
    const auto selected = parts->bindings->selectedBinding();
    if (!selected) {
        parts->error(QStringLiteral("no_binding_selected"));
        co_return;
    }
    const auto& launchers = parts->launchers;
    // The kind picks the dialog: in a list with a scalar "s1" and a chart "c1", editing "c1"
    // reaches the chart launcher with that binding as the existing one.
    switch (selected->kind()) {
    case documents::ReportObjectKind::scalar:
        // Fields, field-group members and KPI cards alike; the dialog reads
        // the KPI mode from the binding.
        if (launchers.scalar) {
            auto dialog = launchers.scalar(context.widget, *parts->bindings, selected, DocumentStudioScalarBindingMode::scalar);
            co_await std::move(dialog);
        }
        break;
    case documents::ReportObjectKind::table:
        if (launchers.tableWizard) {
            auto dialog = launchers.tableWizard(context.widget, *parts->bindings, selected);
            co_await std::move(dialog);
        }
        break;
    case documents::ReportObjectKind::chart:
        if (launchers.chart) {
            auto dialog = launchers.chart(context.widget, *parts->bindings, selected);
            co_await std::move(dialog);
        }
        break;
    }
}

// Asks for a name and writes it to the binding. It needs no catalogue, so the prompt opens without
// a load.
QCoro::Task<> rename(PartsRef parts, DocumentStudioViewContext context) {
    if (parts->bindings.isNull() || !parts->launchers.rename) co_return;
    const auto selected = parts->bindings->selectedBinding();
    if (!selected) {
        parts->error(QStringLiteral("no_binding_selected"));
        co_return;
    }
    // The prompt receives the label shown today. The binding was copied before the wait, so the
    // new name goes to the object the user was asked about even if the selection moves on.
    auto asked = parts->launchers.rename(context.widget, documentStudioCurrentLabel(*selected));
    const std::optional<QString> name = co_await std::move(asked);
    // No value means the prompt was cancelled. The page or the controller may also have gone while
    // it was open, and then nothing is written.
    if (!name || !context.isShown() || parts->bindings.isNull()) co_return;
    bool failed = false;
    try {
        // There is no plan when the name is empty or equals the current label, so such an answer
        // sends no update and shows no message.
        auto plan = documentStudioRenamePlan(*selected, *name);
        if (!plan) co_return;
        // Spec and display config go out in one update, since a rename can touch the label in
        // both.
        auto update =
            parts->bindings->updateBindingSpec(selected->id(), std::move(plan->bindingSpec), std::move(plan->displayConfig));
        co_await std::move(update);
    } catch (const std::exception& error) {
        NuvraLogger::error(QStringLiteral("Could not rename report object ") + selected->id() + QStringLiteral(": ") +
                           QString::fromUtf8(error.what()));
        failed = true;
    }
    if (failed) parts->error(QStringLiteral("rename_object_failed"));
}

// Checks read-only itself, because the ribbon calls it without passing through
// handleObjectCommand, where canvas commands are stopped.
QCoro::Task<> remove(PartsRef parts, DocumentStudioViewContext context) {
    if (parts->readOnly() || parts->bindings.isNull() || !parts->launchers.confirmRemoval) co_return;
    const auto selected = parts->bindings->selectedBinding();
    if (!selected) {
        parts->error(QStringLiteral("no_binding_selected"));
        co_return;
    }
    // Named by its id, so two objects with one label are told apart.
    auto asked = parts->launchers.confirmRemoval(context.widget, selected->id());
    const bool confirmed = co_await std::move(asked);
    // A declined prompt ends here without a message; the list is untouched.
    if (!confirmed || !context.isShown() || parts->bindings.isNull()) co_return;
    // Kept beyond the catch block so that the error key can be derived from the exception itself.
    // Catching everything also covers types that do not derive from std::exception.
    std::exception_ptr failure;
    try {
        auto removal = parts->bindings->removeBinding(selected->id());
        co_await std::move(removal);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The list stays as it was; the raw error never reaches the user.
        parts->error(documentStudioSafeErrorKey(failure, QStringLiteral("object_canvas_failed")));
        co_return;
    }
    // Reached only after the removal was carried out. Rename and move stay silent on success.
    parts->info(QStringLiteral("binding_removed"));
}

// Moves the object named by the id and does not look at the selection. No dialog is involved, so
// there is no page to check again. With s1, k1 in the list, moving s1 with up false gives k1, s1.
QCoro::Task<> move(PartsRef parts, QString objectId, bool up) {
    if (parts->bindings.isNull()) co_return;
    bool failed = false;
    try {
        auto moving = parts->bindings->moveBinding(objectId, up);
        co_await std::move(moving);
    } catch (const std::exception& error) {
        NuvraLogger::error(QStringLiteral("Could not move report object ") + objectId + QStringLiteral(": ") +
                           QString::fromUtf8(error.what()));
        failed = true;
    }
    if (failed) parts->error(QStringLiteral("move_object_failed"));
}

// An insertion: refused while read-only, after the catalogue.
template <typename Open>
QCoro::Task<> insert(PartsRef parts, DocumentStudioViewContext context, bool available, Open open) {
    // The caller says whether its launcher is set, as an empty one must not be called through
    // open. Read-only is tested before the load, so a refused insertion causes no catalogue
    // request.
    if (!available || parts->readOnly()) co_return;
    if (!co_await catalogueFirst(parts, context)) co_return;
    // open gets the controller by reference, which holds because catalogueFirst has just confirmed
    // that it exists.
    auto dialog = open(context.widget.data(), *parts->bindings);
    co_await std::move(dialog);
}

// Collects the saved queries in use, each once and in order of first use. The refs "q1", "q1",
// "q2", " q1 " give "q1", "q2": trimming comes before the comparison, and a blank ref is dropped.
QStringList distinctQueryRefs(const QList<documents::DocumentStudioReportBinding>& bindings) {
    QStringList refs;
    for (const auto& binding : bindings) {
        const QString ref = binding.savedQueryRef().trimmed();
        if (!ref.isEmpty() && !refs.contains(ref)) refs.append(ref);
    }
    return refs;
}

}  // namespace

// Takes the addresses of the controllers without owning them. The braces fill Parts by position,
// so their order must match the order of its fields.
DocumentStudioDialogDispatcher::DocumentStudioDialogDispatcher(documents::DocumentStudioController& studio,
                                                               DocumentDataBindingController& bindings,
                                                               QueryManagementController& queries, ShowStudioMessage showMessage,
                                                               DocumentStudioDialogLaunchers launchers)
    : parts_(std::make_shared<const Parts>(Parts{&studio, &bindings, &queries, std::move(showMessage), std::move(launchers)})) {}

DocumentStudioDialogDispatcher::~DocumentStudioDialogDispatcher() = default;

bool DocumentStudioDialogDispatcher::offers(DocumentStudioDialogOperation operation) const {
    const auto& l = parts_->launchers;
    switch (operation) {
    // One operation covers three dialogs, so a single launcher is enough to offer it; edit then
    // does nothing for a kind whose own launcher is empty.
    case DocumentStudioDialogOperation::editSelectedBinding: return l.scalar || l.chart || l.tableWizard;
    case DocumentStudioDialogOperation::renameSelectedBinding: return bool(l.rename);
    case DocumentStudioDialogOperation::removeSelectedBinding: return bool(l.confirmRemoval);
    case DocumentStudioDialogOperation::manageObjectBindings: return bool(l.bindingManagement);
    case DocumentStudioDialogOperation::insertScalarField: return bool(l.scalar);
    case DocumentStudioDialogOperation::insertKpiCard: return bool(l.kpi);
    case DocumentStudioDialogOperation::insertFieldGroup: return bool(l.fieldGroup);
    case DocumentStudioDialogOperation::insertDynamicTable: return bool(l.tableWizard);
    case DocumentStudioDialogOperation::insertChart: return bool(l.chart);
    case DocumentStudioDialogOperation::configureParameters: return bool(l.parameters);
    }
    // Every enumerator returns above; this answers for a value outside the enumeration.
    return false;
}

QCoro::Task<> DocumentStudioDialogDispatcher::handleObjectCommand(DocumentStudioViewContext context, QString command,
                                                                  QString objectId) {
    // Copied before the first wait, because the dispatcher may be destroyed while the coroutine is
    // suspended and parts_ would go with it. The other operations take their copy for the same
    // reason.
    PartsRef parts = parts_;
    // This check covers the commands that do not test read-only on their own, such as edit and the
    // moves.
    if (!context.isShown() || parts->readOnly()) co_return;
    const auto known = documentStudioObjectCommand(command);
    if (!known) co_return;
    switch (*known) {
    // Edit, rename and remove act on the selected binding and ignore objectId, so the object must
    // be selected before its command arrives. Only the two moves use the id.
    case DocumentStudioObjectCommand::edit: co_await edit(parts, context); break;
    case DocumentStudioObjectCommand::rename: co_await rename(parts, context); break;
    case DocumentStudioObjectCommand::remove: co_await remove(parts, context); break;
    case DocumentStudioObjectCommand::moveUp: co_await move(parts, objectId, true); break;
    case DocumentStudioObjectCommand::moveDown: co_await move(parts, objectId, false); break;
    }
}

QCoro::Task<> DocumentStudioDialogDispatcher::editSelectedBinding(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    co_await edit(parts, std::move(context));
}

QCoro::Task<> DocumentStudioDialogDispatcher::renameSelectedBinding(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    co_await rename(parts, std::move(context));
}

QCoro::Task<> DocumentStudioDialogDispatcher::removeSelectedBinding(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    co_await remove(parts, std::move(context));
}

// Needs the catalogue but not edit rights, so the dialog opens in a read-only studio too.
QCoro::Task<> DocumentStudioDialogDispatcher::manageObjectBindings(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    if (!parts->launchers.bindingManagement) co_return;
    if (!co_await catalogueFirst(parts, context)) co_return;
    auto dialog = parts->launchers.bindingManagement(context.widget.data(), *parts->bindings);
    co_await std::move(dialog);
}

QCoro::Task<> DocumentStudioDialogDispatcher::insertScalarField(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    // Captures the shared parts by value, so the launcher it calls stays alive as long as the
    // lambda. Passing no binding makes the dialog create a new object.
    auto open = [parts](QWidget* widget, DocumentDataBindingController& bindings) {
        return parts->launchers.scalar(widget, bindings, std::nullopt, DocumentStudioScalarBindingMode::scalar);
    };
    co_await insert(parts, std::move(context), bool(parts->launchers.scalar), open);
}

QCoro::Task<> DocumentStudioDialogDispatcher::insertKpiCard(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    // This launcher already takes just a widget and the controller, so it is handed over as it is,
    // without an adapting lambda.
    co_await insert(parts, std::move(context), bool(parts->launchers.kpi), parts->launchers.kpi);
}

QCoro::Task<> DocumentStudioDialogDispatcher::insertFieldGroup(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    co_await insert(parts, std::move(context), bool(parts->launchers.fieldGroup), parts->launchers.fieldGroup);
}

QCoro::Task<> DocumentStudioDialogDispatcher::insertDynamicTable(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    auto open = [parts](QWidget* widget, DocumentDataBindingController& bindings) {
        return parts->launchers.tableWizard(widget, bindings, std::nullopt);
    };
    co_await insert(parts, std::move(context), bool(parts->launchers.tableWizard), open);
}

QCoro::Task<> DocumentStudioDialogDispatcher::insertChart(DocumentStudioViewContext context) {
    PartsRef parts = parts_;
    auto open = [parts](QWidget* widget, DocumentDataBindingController& bindings) {
        return parts->launchers.chart(widget, bindings, std::nullopt);
    };
    co_await insert(parts, std::move(context), bool(parts->launchers.chart), open);
}

// Works from the saved query list instead of the binding catalogue, so it awaits that load and
// repeats its own checks. A failed load is logged and the dialog opens all the same.
QCoro::Task<> DocumentStudioDialogDispatcher::configureParameters(DocumentStudioViewContext context,
                                                                  DocumentStudioEditQuery editQuery) {
    PartsRef parts = parts_;
    if (!parts->launchers.parameters || parts->queries.isNull()) co_return;
    try {
        co_await parts->queries->load();
    } catch (const std::exception& error) {
        // The dialog shows the list's own error state.
        NuvraLogger::warning(QStringLiteral("Saved queries unavailable for the parameters dialog: ") +
                             QString::fromUtf8(error.what()));
    }
    // Bindings are needed here for the first time, to find which queries the document uses, so
    // they are checked along with the page and the list.
    if (!context.isShown() || parts->queries.isNull() || parts->bindings.isNull()) co_return;
    const QStringList used = distinctQueryRefs(parts->bindings->canonicalBindings());
    // Judged after the load, so a studio that turned read-only meanwhile withholds the callback as
    // well.
    if (parts->readOnly()) editQuery = nullptr;
    auto dialog = parts->launchers.parameters(context.widget.data(), *parts->queries, std::move(editQuery), used);
    co_await std::move(dialog);
}

}  // namespace nuvra::reporting
