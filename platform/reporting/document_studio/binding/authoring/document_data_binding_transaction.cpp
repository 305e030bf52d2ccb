// The controller's mutations: checks, canvas, then the list; inserts with
// verification, canonical commit and compensation.
#include "platform/reporting/document_studio/binding/authoring/binding_insert_specs.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_kinds.h"
#include "platform/common/error_text.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace nuvra::reporting {

using documents::BindingCardinality;
using documents::DocumentStudioBridgeResponse;
using documents::FieldMapping;
using documents::memberTextForm;
using documents::ReportObjectKind;

namespace {

// Reads leniently: anything but an array gives an empty list, and entries that are not objects are
// dropped, so an array of one object and the number 5 yields one mapping.
QList<FieldMapping> fieldMappingsOf(const Json& wire) {
    QList<FieldMapping> mappings;
    if (!wire.is_array()) return mappings;
    for (const Json& entry : wire) {
        if (entry.is_object()) mappings.append(FieldMapping::fromJson(entry));
    }
    return mappings;
}

// Uses the same reading as the stored mappings, so the preflight checks exactly the fields the
// binding will carry.
QStringList sourceFieldsOf(const Json& wire) {
    QStringList fields;
    for (const FieldMapping& mapping : fieldMappingsOf(wire)) fields.append(mapping.sourceField);
    return fields;
}

// A missing member and a value without a text form both give an empty string, which lets
// confirmsInsert compare without null checks and never equals a real id.
QString textOf(const Json* value) {
    if (!value) return {};
    return documents::jsonTextForm(*value).value_or(QString());
}

// The binding a spec would give on this object, built before anything is
// sent so a bad spec fails with the binding's own message.
DocumentStudioReportBinding updatedBinding(const std::optional<DocumentStudioReportBinding>& current, const QString& objectId,
                                           const Json& spec, const std::optional<Json>& displayConfig,
                                           const std::optional<Json>& fieldMappings) {
    // An omitted display configuration or mapping list keeps the current one; an empty one that
    // was given replaces it.
    if (current) {
        return current->copyWith(spec, displayConfig.value_or(current->displayConfig()),
                                 fieldMappings ? fieldMappingsOf(*fieldMappings) : current->fieldMappings());
    }
    // For an object that is not listed. The scalar kind, cardinality one and empty query reference
    // go no further, since updateBindingSpec stores a result only when a current binding was
    // found.
    return DocumentStudioReportBinding(objectId, objectId, QString(), ReportObjectKind::scalar, BindingCardinality::one,
                                       fieldMappings ? fieldMappingsOf(*fieldMappings) : QList<FieldMapping>{},
                                       displayConfig.value_or(Json::object()), spec);
}

// Kept out of coroutine frames: GCC mishandles string-literal keys there.
bool answeredNotMoved(const std::optional<Json>& result) {
    // Only an explicit false counts as not moved. No result, a result that is not an object, or
    // one without "moved" is taken as moved.
    return result && result->is_object() && result->value("moved", Json(true)) == Json(false);
}

// The flag must be the Boolean true; the text "true" does not pass. The id must match exactly,
// while the kind may differ in case, so "table" confirms "TABLE".
bool confirmsInsert(const Json& result, const QString& objectId, const QString& kind) {
    const Json* verified = findMember(result, "verified");
    return verified && verified->is_object() && verified->value("verified", Json(false)) == Json(true) &&
           textOf(findMember(*verified, "objectId")) == objectId &&
           textOf(findMember(*verified, "kind")).toUpper() == kind.toUpper();
}

// The canvas confirmed the new object: success, a result map, and a
// "verified" block naming this object and kind.
void verifyInsertReply(const DocumentStudioBridgeResponse& response, const QString& objectId, const QString& kind,
                       const QString& code) {
    // Checked first, so a refusal by the canvas is reported as such and not as a missing
    // confirmation.
    requireBridgeSuccess(response, code);
    if (!response.result || !response.result->is_object()) {
        throw StateError(QStringLiteral("DOCUMENT_INSERT_VERIFICATION_MISSING:") + objectId);
    }
    // A result object without a "verified" block also ends here as FAILED; MISSING is kept for a
    // reply with no result object at all.
    if (!confirmsInsert(*response.result, objectId, kind)) {
        throw StateError(QStringLiteral("DOCUMENT_INSERT_VERIFICATION_FAILED:") + objectId);
    }
}

// The snapshot after a compensation must no longer list any of `objectIds`.
void verifyCompensation(const DocumentStudioBridgeResponse& snapshot, const QStringList& objectIds, const QString& code) {
    requireBridgeSuccess(snapshot, QStringLiteral("VERIFY_COMPENSATION_") + code);
    if (!snapshot.result || !snapshot.result->is_object()) {
        throw StateError(QStringLiteral("DOCUMENT_COMPENSATION_SNAPSHOT_INVALID"));
    }
    const Json* listed = findMember(*snapshot.result, "bindings");
    // A snapshot without a bindings array is read as listing nothing, so the check passes.
    if (!listed || !listed->is_array()) return;
    for (const Json& entry : *listed) {
        if (entry.is_object() && objectIds.contains(memberTextForm(entry, "id"))) {
            throw StateError(QStringLiteral("DOCUMENT_COMPENSATION_INCOMPLETE"));
        }
    }
}

}  // namespace

// Wraps a bridge reply so that the caller resumes only while the controller exists. A bridge
// failure is held back until requireLive has run: if the controller is gone, that is what the
// caller learns, whatever the bridge answered.
QCoro::Task<DocumentStudioBridgeResponse> DocumentDataBindingController::replyWhileLive(
    QPointer<DocumentDataBindingController> self, QCoro::Task<DocumentStudioBridgeResponse> reply) {
    std::exception_ptr failure;
    DocumentStudioBridgeResponse response;
    try {
        response = co_await std::move(reply);
    } catch (...) {
        failure = std::current_exception();
    }
    requireLive(self);
    if (failure) std::rethrow_exception(failure);
    co_return response;
}

// The gate each mutation passes first. A pending repair stops it before the guard is asked or
// anything is sent, until clearRepairState is called.
QCoro::Task<> DocumentDataBindingController::prepareMutation() {
    if (repairRequired_) throw StateError(repairReason_.value_or(QStringLiteral("DOCUMENT_REPAIR_REQUIRED")));
    // The controller can be destroyed during an await; the QPointer then turns null, so it is
    // checked before members are touched again.
    const QPointer<DocumentDataBindingController> self = this;
    if (mutationGuard_) co_await mutationGuard_();
    requireLive(self);
    // The catalogue is loaded only when both tenant and facility are set. Without them the
    // mutation goes on, and validateInsertPreflight then asks only for a reference that is not
    // blank.
    if (tenantId_ && facilityId_ && !catalogueLoaded_) {
        co_await ensureCatalogueLoaded();
        requireLive(self);
        // A load that returns without a catalogue stops the mutation, with lastError_ as its
        // message when one is set.
        if (!catalogueLoaded_) throw StateError(lastError_.value_or(QStringLiteral("DOCUMENT_QUERY_CATALOGUE_REQUIRED")));
    }
}

QCoro::Task<bool> DocumentDataBindingController::moveBinding(QString objectId, bool up) {
    co_await prepareMutation();
    const QPointer<DocumentDataBindingController> self = this;
    auto moving = replyWhileLive(self, bridge_->moveReportObject(objectId, up));
    const DocumentStudioBridgeResponse response = co_await moving;
    requireBridgeSuccess(response, QStringLiteral("MOVE_BINDING"));
    // bindings_ is not reordered here. A move the canvas declined returns false and sends no
    // signal, while a failed request has already thrown.
    const bool moved = !answeredNotMoved(response.result);
    if (moved) emit changed();
    co_return moved;
}

QCoro::Task<> DocumentDataBindingController::removeBinding(QString objectId) {
    co_await prepareMutation();
    const QPointer<DocumentDataBindingController> self = this;
    auto removing = replyWhileLive(self, bridge_->removeReportObject(objectId));
    const DocumentStudioBridgeResponse response = co_await removing;
    requireBridgeSuccess(response, QStringLiteral("REMOVE_BINDING"));
    // The list and the selection change only after the canvas has agreed, so a refused removal
    // leaves both as they were.
    bindings_.removeIf([&](const DocumentStudioReportBinding& binding) { return binding.id() == objectId; });
    if (selectedObjectId_ == objectId) selectedObjectId_.reset();
    emit changed();
}

QCoro::Task<> DocumentDataBindingController::updateBindingSpec(QString objectId, Json bindingSpec,
                                                               std::optional<Json> displayConfig,
                                                               std::optional<Json> fieldMappings) {
    co_await prepareMutation();
    // Returns a copy, and is called again after the canvas has answered because the list may have
    // changed during the await.
    const auto findCurrent = [this, &objectId]() -> std::optional<DocumentStudioReportBinding> {
        for (const DocumentStudioReportBinding& binding : bindings_) {
            if (binding.id() == objectId) return binding;
        }
        return std::nullopt;
    };
    // The result is dropped; only an exception matters here, and it leaves canvas and list
    // untouched.
    updatedBinding(findCurrent(), objectId, bindingSpec, displayConfig, fieldMappings);
    const QPointer<DocumentDataBindingController> self = this;
    auto updating = replyWhileLive(self, bridge_->updateReportObjectBinding(objectId, bindingSpec, fieldMappings, displayConfig));
    const DocumentStudioBridgeResponse response = co_await updating;
    requireBridgeSuccess(response, QStringLiteral("UPDATE_BINDING"));
    // The canvas holds the new spec now; a list that can no longer take it is
    // out of step with the canvas.
    if (const std::optional<DocumentStudioReportBinding> current = findCurrent()) {
        std::optional<QString> failure;
        try {
            // Built again from the entry as it is now, so changes that arrived during the await
            // are kept where this update does not replace them.
            upsertCanonicalBinding(updatedBinding(current, objectId, bindingSpec, displayConfig, fieldMappings));
        } catch (const std::exception& error) {
            failure = errorText(error);
        }
        if (failure) {
            // The canvas is not rolled back. Further mutations are blocked instead, and the caller
            // gets the reason followed by the error text.
            const QString reason = QStringLiteral("DOCUMENT_REPAIR_REQUIRED_AFTER_UPDATE_BINDING");
            markRepairRequired(reason);
            throw StateError(reason + u':' + *failure);
        }
    }
    // Also reached for an object that is not listed: the canvas has taken the spec, and no entry
    // is added.
    emit changed();
}

// Not a coroutine itself: it hands on the task of insertScalarObject, whose frame owns the moved
// request.
QCoro::Task<DocumentStudioReportBinding> DocumentDataBindingController::insertScalarBinding(ScalarBindingInsert request) {
    return insertScalarObject(std::move(request), false);
}

// A KPI takes the scalar path and is stored with kind "SCALAR" and cardinality one; the flag
// affects only the maps and the error code.
QCoro::Task<DocumentStudioReportBinding> DocumentDataBindingController::insertKpiBinding(ScalarBindingInsert request) {
    return insertScalarObject(std::move(request), true);
}

QCoro::Task<DocumentStudioReportBinding> DocumentDataBindingController::insertScalarObject(ScalarBindingInsert request,
                                                                                           bool kpi) {
    co_await prepareMutation();
    const QString objectId = newReportObjectId();
    BindingInsertMaps maps = scalarInsertMaps(objectId, request, kpi);
    co_return co_await insertSingle(std::move(maps.bindingSpec), std::move(maps.displayConfig), std::move(maps.fieldMappings),
                                    QStringLiteral("SCALAR"), request.label, objectId,
                                    kpi ? QStringLiteral("INSERT_KPI") : QStringLiteral("INSERT_SCALAR"), request.savedQueryRef);
}

// Canvas first, list second. If the canvas step throws, no binding has been built and the clean-up
// has already run; if the commit throws, it has removed the object itself. The caller therefore
// gets a binding only when both sides took it.
QCoro::Task<DocumentStudioReportBinding> DocumentDataBindingController::insertSingle(Json spec, Json displayConfig,
                                                                                     Json wireMappings, QString kind,
                                                                                     QString label, QString objectId,
                                                                                     QString code, QString savedQueryRef) {
    // Passed as copies, not moved, because the binding below is built from the same spec,
    // configuration and mappings.
    co_await insertCanvasVerified(spec, displayConfig, wireMappings, kind, label, objectId, code, savedQueryRef);
    const ReportObjectKind objectKind = documents::reportObjectKindFromString(kind);
    DocumentStudioReportBinding binding(
        objectId, objectId, savedQueryRef, objectKind,
        objectKind == ReportObjectKind::scalar ? BindingCardinality::one : BindingCardinality::many,
        fieldMappingsOf(wireMappings), displayConfig, spec);
    co_await commitInsertedBinding(binding, code);
    co_return binding;
}

// All or nothing: each field becomes its own canvas object, and the list is touched only when all
// are confirmed. If the third of three fails, insertCanvasVerified takes back the third and the
// clean-up here the first two.
QCoro::Task<QList<DocumentStudioReportBinding>> DocumentDataBindingController::insertFieldGroupBindings(
    FieldGroupBindingInsert request) {
    co_await prepareMutation();
    // Comes after prepareMutation, so a pending repair is reported ahead of an empty request.
    if (request.fieldLabels.empty()) {
        throw std::invalid_argument("Invalid argument (fieldLabels): At least one field is required.");
    }
    const QString code = QStringLiteral("INSERT_FIELD_GROUP");
    // Shared by all members and separate from their own object ids; it is what ties them together
    // as a group.
    const QString groupId = newReportObjectId();
    const QPointer<DocumentDataBindingController> self = this;
    QStringList inserted;
    QList<DocumentStudioReportBinding> staged;
    for (const auto& [fieldKey, givenLabel] : request.fieldLabels) {
        FieldGroupMember member;
        member.objectId = newReportObjectId();
        member.groupId = groupId;
        member.fieldKey = fieldKey;
        // A blank label falls back to the key: for "amount", a label of spaces gives "amount" and
        // " Total " gives "Total".
        member.label = givenLabel.trimmed().isEmpty() ? fieldKey : givenLabel.trimmed();
        const auto format = request.formatterConfigs.constFind(fieldKey);
        // Points into request, which the coroutine frame keeps alive across the awaits; null when
        // the field has no formatter.
        member.formatter = format == request.formatterConfigs.cend() ? nullptr : &*format;
        BindingInsertMaps maps =
            fieldGroupMemberMaps(member, request.sourceAlias, request.showLabels, request.labelPosition, request.groupLabel);
        // The exception is carried out of the handler because C++ does not allow co_await inside a
        // catch block, and the clean-up has to be awaited.
        std::exception_ptr failure;
        try {
            co_await insertCanvasVerified(maps.bindingSpec, maps.displayConfig, maps.fieldMappings, QStringLiteral("SCALAR"),
                                          member.label, member.objectId, code, request.savedQueryRef);
        } catch (...) {
            failure = std::current_exception();
        }
        requireLive(self);
        if (failure) {
            // Holds only the members confirmed earlier; the one that failed is not among them.
            if (!inserted.isEmpty()) co_await cleanupInsertedObjects(inserted, code);
            std::rethrow_exception(failure);
        }
        inserted.append(member.objectId);
        // Kept aside until the loop is done, so listeners never see half a group.
        staged.append(DocumentStudioReportBinding(member.objectId, member.objectId, request.savedQueryRef,
                                                  ReportObjectKind::scalar, BindingCardinality::one,
                                                  fieldMappingsOf(maps.fieldMappings), maps.displayConfig, maps.bindingSpec));
    }
    co_await commitStagedBindings(staged, code);
    co_return staged;
}

// Throws before anything is sent, so a failure here needs no clean-up.
void DocumentDataBindingController::validateInsertPreflight(const QStringList& sourceFields, const QString& savedQueryRef) const {
    const QString ref = savedQueryRef.trimmed();
    if (ref.isEmpty()) throw StateError(QStringLiteral("DOCUMENT_QUERY_REFERENCE_REQUIRED"));
    // With no catalogue there is nothing to compare the fields with, and any reference that is not
    // blank passes.
    if (!catalogueLoaded_) return;
    const StatisticalSavedQuerySource* source = catalogue_.getSource(ref);
    const documents::CompiledOutputSchema* schema = catalogue_.schemaOf(ref);
    if (!source || !schema) throw StateError(QStringLiteral("DOCUMENT_QUERY_REFERENCE_STALE"));
    // Fields are compared only against the schema of the source's present revision, since another
    // revision may have had other fields.
    if (schema->version != source->revision) throw StateError(QStringLiteral("DOCUMENT_QUERY_REVISION_SCHEMA_MISMATCH"));
    for (const QString& field : sourceFields) {
        // The first blank or unknown field ends the check and is named in the error, as in
        // DOCUMENT_QUERY_SCHEMA_DRIFT:weight.
        if (field.trimmed().isEmpty() || !schema->findField(field)) {
            throw StateError(QStringLiteral("DOCUMENT_QUERY_SCHEMA_DRIFT:") + field);
        }
    }
}

// Returns only when the canvas has confirmed the object. Otherwise it throws, having first tried
// to remove whatever may have been inserted.
QCoro::Task<DocumentStudioBridgeResponse> DocumentDataBindingController::insertCanvasVerified(Json spec, Json displayConfig,
                                                                                              Json wireMappings, QString kind,
                                                                                              QString label, QString objectId,
                                                                                              QString code,
                                                                                              QString savedQueryRef) {
    // Stands outside the try block: nothing has been sent yet, so there is nothing to remove.
    validateInsertPreflight(sourceFieldsOf(wireMappings), savedQueryRef);
    const QPointer<DocumentDataBindingController> self = this;
    std::exception_ptr failure;
    DocumentStudioBridgeResponse response;
    try {
        response = co_await bridge_->insertReportObject(kind, savedQueryRef, wireMappings, label, objectId, spec, displayConfig);
    } catch (...) {
        // A request that throws is cleaned up like a refused one, because the object may have been
        // added before the answer was lost.
        failure = std::current_exception();
    }
    // A gone controller cannot compensate: its canvas went with its page.
    requireLive(self);
    if (!failure) {
        try {
            verifyInsertReply(response, objectId, kind, code);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        co_await cleanupInsertedObjects(QStringList(objectId), code);
        std::rethrow_exception(failure);
    }
    co_return response;
}

// The last check before the list. The id must be the same in the binding, its canvas control and
// its spec, and the spec version must read "1.0".
void DocumentDataBindingController::validateCanonicalCommit(const DocumentStudioReportBinding& binding) const {
    // A binding without a spec is checked as an empty object, which has no "objectId" and so fails
    // as invalid.
    const Json spec = binding.bindingSpec().value_or(Json::object());
    const QString id = binding.id();
    if (id.isEmpty() || binding.canvasControlId() != id || memberTextForm(spec, "objectId") != id ||
        memberTextForm(spec, "specVersion") != u"1.0") {
        throw StateError(QStringLiteral("DOCUMENT_CANONICAL_BINDING_INVALID:") + id);
    }
    // The list as it stands now: a report that came in meanwhile counts.
    const bool listed =
        std::any_of(bindings_.cbegin(), bindings_.cend(), [&](const DocumentStudioReportBinding& b) { return b.id() == id; });
    // Refused here because upsertCanonicalBinding would quietly replace the entry already listed.
    if (listed) throw StateError(QStringLiteral("DOCUMENT_CANONICAL_BINDING_DUPLICATE:") + id);
}

// Either lists and selects the object or removes it from the canvas again and passes the failure
// on.
QCoro::Task<> DocumentDataBindingController::commitInsertedBinding(DocumentStudioReportBinding binding, QString code) {
    std::exception_ptr failure;
    try {
        validateCanonicalCommit(binding);
        upsertCanonicalBinding(binding);
        selectedObjectId_ = binding.id();
        emit changed();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await cleanupInsertedObjects(QStringList(binding.id()), code);
        std::rethrow_exception(failure);
    }
    // Outside the try block, since the insert is complete by now: a failure to read the order must
    // not remove the object.
    co_await followDocumentOrder();
}

QCoro::Task<> DocumentDataBindingController::commitStagedBindings(QList<DocumentStudioReportBinding> staged, QString code) {
    std::exception_ptr failure;
    try {
        // All are checked before the first is added, so a bad third binding does not leave the
        // first two in the list.
        for (const DocumentStudioReportBinding& binding : staged) validateCanonicalCommit(binding);
        for (const DocumentStudioReportBinding& binding : staged) upsertCanonicalBinding(binding);
        // The last member of the group ends up selected.
        if (!staged.isEmpty()) selectedObjectId_ = staged.back().id();
        emit changed();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        QStringList ids;
        for (const DocumentStudioReportBinding& binding : staged) ids.append(binding.id());
        co_await cleanupInsertedObjects(ids, code);
        std::rethrow_exception(failure);
    }
    co_await followDocumentOrder();
}

// Takes inserts back and proves it. A normal return means the canvas no longer lists the objects,
// and the caller then rethrows its own failure. If the proof fails, the repair error thrown here
// replaces that failure.
QCoro::Task<> DocumentDataBindingController::cleanupInsertedObjects(QStringList objectIds, QString code) {
    objectIds.removeDuplicates();
    std::optional<QString> failure;
    const QPointer<DocumentDataBindingController> self = this;
    // Newest first, stopping at the first failure: for a, b, c the order is c, b, a, and if b is
    // refused, a is not tried and the snapshot is skipped.
    for (auto it = objectIds.crbegin(); it != objectIds.crend() && !failure; ++it) {
        try {
            const DocumentStudioBridgeResponse removed = co_await bridge_->removeReportObject(*it);
            requireBridgeSuccess(removed, QStringLiteral("COMPENSATE_") + code);
        } catch (const std::exception& error) {
            failure = errorText(error);
        }
        // Outside the try block, so that a gone controller is not taken for a refused removal and
        // marked for repair.
        requireLive(self);
    }
    if (!failure) {
        try {
            // An accepted removal does not prove the object is gone; only the canvas's own listing
            // settles it.
            const DocumentStudioBridgeResponse snapshot = co_await bridge_->sendRequest(QStringLiteral("snapshot"));
            verifyCompensation(snapshot, objectIds, code);
        } catch (const std::exception& error) {
            failure = errorText(error);
        }
        requireLive(self);
    }
    if (!failure) co_return;
    const QString reason = QStringLiteral("DOCUMENT_REPAIR_REQUIRED_AFTER_") + code;
    markRepairRequired(reason);
    throw StateError(reason + u':' + *failure);
}

// From here on prepareMutation refuses each mutation with this reason. The signal lets listeners
// show the state at once.
void DocumentDataBindingController::markRepairRequired(const QString& reason) {
    repairRequired_ = true;
    repairReason_ = reason;
    lastError_ = reason;
    emit changed();
}

void DocumentDataBindingController::clearRepairState() {
    // With no repair pending nothing happens, so a lastError_ from elsewhere is kept and no signal
    // is sent.
    if (!repairRequired_ && !repairReason_) return;
    repairRequired_ = false;
    repairReason_.reset();
    lastError_.reset();
    emit changed();
}

// Replaces the entry with the same id in its place, or appends. It sends no signal; callers do so
// once their whole change is in.
void DocumentDataBindingController::upsertCanonicalBinding(const DocumentStudioReportBinding& binding) {
    for (DocumentStudioReportBinding& listed : bindings_) {
        if (listed.id() == binding.id()) {
            listed = binding;
            return;
        }
    }
    bindings_.append(binding);
}

// The canvas does not report the host's own inserts, and a commit appends them;
// the list (saved with the document and drawn in its order) takes the order
// the document holds them in. An unreadable snapshot leaves the order as it is.
QCoro::Task<> DocumentDataBindingController::followDocumentOrder() {
    if (!bridge_) co_return;
    const QPointer<DocumentDataBindingController> self = this;
    DocumentStudioBridgeResponse snapshot;
    try {
        snapshot = co_await bridge_->sendRequest(QStringLiteral("snapshot"));
    } catch (const std::exception&) {
        // The insert has already succeeded, so a failed snapshot request is swallowed and only the
        // reordering is lost.
        co_return;
    }
    // A controller that is gone or disposed ends this quietly instead of throwing. self is tested
    // first because disposed_ is one of its members.
    if (!self || disposed_ || !snapshot.success || !snapshot.result || !snapshot.result->is_object()) co_return;
    const Json* listed = findMember(*snapshot.result, "bindings");
    if (!listed || !listed->is_array()) co_return;
    QHash<QString, qsizetype> place;
    for (const Json& entry : *listed) {
        // The size is read before the entry goes in, so places run 0, 1, 2, and skipped entries
        // leave no gap.
        if (entry.is_object()) place.insert(memberTextForm(entry, "id"), place.size());
    }
    QList<DocumentStudioReportBinding> ordered = bindings_;
    // Objects the document does not hold (yet) keep their place after those it does.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const DocumentStudioReportBinding& a, const DocumentStudioReportBinding& b) {
                         // An unknown id gets a place past the last. With the document at b, a and
                         // the list at a, x, b, the places are 1, 2, 0 and the result is b, a, x.
                         return place.value(a.id(), place.size()) < place.value(b.id(), place.size());
                     });
    // Comparing ids is enough, since sorting changes the order and not the entries.
    const bool moved =
        !std::equal(ordered.cbegin(), ordered.cend(), bindings_.cbegin(), bindings_.cend(),
                    [](const DocumentStudioReportBinding& a, const DocumentStudioReportBinding& b) { return a.id() == b.id(); });
    // No signal when the order already agrees, which spares listeners a needless update.
    if (!moved) co_return;
    bindings_ = std::move(ordered);
    emit changed();
}

}  // namespace nuvra::reporting
