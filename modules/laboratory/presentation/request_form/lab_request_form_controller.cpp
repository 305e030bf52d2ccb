/*
 * Runs the form's catalog load and save as coroutines over one state object, announcing changes
 * through update(). A save validates, uploads attachments, writes the returned list back to the
 * state, and then creates or updates the request. Since the form can close during a wait, both
 * coroutines test a QPointer to the controller before they touch it again.
 */
#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"

#include <QDateTime>
#include <QPointer>

namespace nuvra::lab {

namespace {

QString labText(const QString& key, const TranslationArgs& args = {}) { return nuvra::tr(key, args, u"laboratory"); }

qint64 systemMicros() { return QDateTime::currentMSecsSinceEpoch() * 1000; }

QString saveFailureText(const std::exception_ptr& error) {
    const LabFailure failure = LabErrorText::describe(error, QStringLiteral("err_save_request_failed"));
    if (failure.serverDetail())
        return labText(QStringLiteral("err_save_request_failed")) + QStringLiteral(": ") + *failure.serverDetail();
    return failure.text();
}

}  // namespace

LabRequestFormController::LabRequestFormController(LabRequestCreateInputs inputs, LabRequestFormServices services,
                                                   QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    // The clock is read once, at opening, so retries from the same form share this instant.
    const qint64 now = services_.nowMicros ? services_.nowMicros() : systemMicros();
    state_ = openRequestForm(std::move(inputs), context(), now);
}

std::optional<RuntimeContext> LabRequestFormController::context() const {
    if (services_.context) return services_.context();
    return PlatformIdentityRuntime::instance().currentContext();
}

void LabRequestFormController::update(const std::function<void(LabRequestCreateScreenState&)>& change) {
    // The change is applied before the signal, so directly connected slots already read the new
    // state.
    change(state_);
    emit changed();
}

QCoro::Task<> LabRequestFormController::loadCatalog() {
    QPointer<LabRequestFormController> self(this);
    update([](LabRequestCreateScreenState& state) {
        state.catalogLoading = true;
        state.catalogError.reset();
    });
    std::vector<LabTestVersionDTO> answer;
    bool failed = false;
    try {
        auto fetching = services_.catalog->fetchDefinitions(effectiveTenantId());
        answer = co_await std::move(fetching);
    } catch (...) {
        // The failure is noted rather than handled here, so both outcomes pass the same lifetime
        // check and clear catalogLoading below.
        failed = true;
    }
    if (!self) co_return;
    update([&](LabRequestCreateScreenState& state) {
        state.catalogLoading = false;
        if (failed)
            state.catalogError = labText(QStringLiteral("err_catalog_load_failed"));
        else
            LabRequestCreateActions::applyCatalog(state, answer);
    });
}

QCoro::Task<> LabRequestFormController::handleSave(bool draft, bool approve) {
    namespace actions = LabRequestCreateActions;
    QPointer<LabRequestFormController> self(this);
    update([](LabRequestCreateScreenState& state) { state.errorMessage.reset(); });
    // Both checks return before a saving flag is raised, so there is none to clear on these paths.
    if (const auto key = actions::submitErrorKey(state_, draft)) {
        update([&](LabRequestCreateScreenState& state) { state.errorMessage = labText(*key); });
        co_return;
    }
    if (const auto name = actions::unsendableAttachment(state_.attachments)) {
        update([&](LabRequestCreateScreenState& state) {
            state.errorMessage = labText(QStringLiteral("err_attachment_not_uploadable"), {{QStringLiteral("name"), *name}});
        });
        co_return;
    }
    update([draft](LabRequestCreateScreenState& state) { (draft ? state.savingDraft : state.saving) = true; });
    const QString tenantId = effectiveTenantId();
    const QString facilityId = effectiveFacilityId();
    // This copy keeps the repository alive during the waits even if the controller and its
    // services_ are destroyed.
    std::shared_ptr<ILabRequestRepository> requests = services_.requests;
    bool stored = false;
    try {
        auto uploading = requests->persistRequestAttachments(state_.attachments, facilityId, tenantId);
        std::vector<Json> kept = co_await std::move(uploading);
        if (!self) co_return;
        // Stored before the create or update is tried. If that fails, the next save starts from
        // entries that already carry their ids and need no second upload.
        update([&](LabRequestCreateScreenState& state) { state.attachments = kept; });
        const LabHybridRequestInput input =
            actions::hybridInput(state_, kept, facilityId, labText(QStringLiteral("default_unnamed_draft")), draft, approve);
        if (state_.isEditMode()) {
            auto updating = requests->updateHybridRequest(state_.inputs.request->id, input, tenantId);
            co_await std::move(updating);
        } else {
            auto creating = requests->createHybridRequest(input, tenantId);
            co_await std::move(creating);
        }
        stored = true;
    } catch (...) {
        const QString text = saveFailureText(std::current_exception());
        if (self) update([&](LabRequestCreateScreenState& state) { state.errorMessage = text; });
    }
    // A form closed during the create or update ends here: the request may well be stored, but
    // saved is not emitted.
    if (!self) co_return;
    update([](LabRequestCreateScreenState& state) {
        state.saving = false;
        state.savingDraft = false;
    });
    // Emitted last, with the flags already cleared, because a receiver may close the form in
    // response.
    if (stored) emit saved(actions::successKey(state_.isEditMode(), draft, approve));
}

}  // namespace nuvra::lab
