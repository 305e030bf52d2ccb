/*
 * Turns a request key into the detail page by running a search and stacking three faces in one
 * layout: progress, error and detail. The constructor, a changed key and the retry button all
 * start the same coroutine. It shows progress, awaits the search over the shared repository, then
 * picks the error or the detail face. A counter raised at the start of a search tells an older
 * search, when it resumes, that its result no longer counts. The user, facility and tenant ids
 * come from the inputs first and from the signed-in context second.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen_loader.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen.h"
#include "modules/laboratory/presentation/request_detail/lab_request_search.h"
#include "modules/laboratory/presentation/request_detail/request_detail_text.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QPointer>
#include <QStackedLayout>

namespace nuvra::lab {

namespace {

// The id getters answer "unknown" with an empty string, while the detail's inputs want an empty
// optional, so "" becomes nullopt and "fac-1" passes through.
std::optional<QString> noneWhenEmpty(const QString& id) {
    if (id.isEmpty()) return std::nullopt;
    return id;
}

}  // namespace

LabRequestDetailScreenLoader::LabRequestDetailScreenLoader(LabRequestDetailLoaderInputs inputs, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      repository_(inputs_.repository ? inputs_.repository : std::make_shared<ApiLabRequestRepository>()) {
    setObjectName(QStringLiteral("lab.request_detail.loader"));
    faces_ = new QStackedLayout(this);
    progress_ = new QWidget(this);
    progress_->setObjectName(QStringLiteral("lab.request_detail.loading"));
    // Without auto fill the Window colour set below would not be painted, since a plain child
    // QWidget does not fill its own background.
    progress_->setAutoFillBackground(true);
    QPalette palette = progress_->palette();
    palette.setColor(QPalette::Window, design::controlThemeFor(parent).surface);
    progress_->setPalette(palette);
    auto* centre = new QVBoxLayout(progress_);
    centre->addWidget(new design::NuvraSpinner(32, progress_), 0, Qt::AlignCenter);
    faces_->addWidget(progress_);
    // This has to come last: a QCoro task starts at once, so showLoading() runs inside this
    // constructor and needs faces_ and progress_ to exist.
    fireAndForget(loadRequest(), QStringLiteral("request detail load"));
}

// A given id wins once trimmed: " u1 " yields "u1". A blank one falls back to the current identity
// context, and without a context the result is empty.
QString LabRequestDetailScreenLoader::effectiveUserId() const {
    if (!inputs_.userId.trimmed().isEmpty()) return inputs_.userId.trimmed();
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->identity.userId.trimmed() : QString();
}

// Same order as for the user, but the input is optional, so both nullopt and a blank string fall
// through to the context's execution facility.
QString LabRequestDetailScreenLoader::effectiveFacilityId() const {
    if (inputs_.facilityId && !inputs_.facilityId->trimmed().isEmpty()) return inputs_.facilityId->trimmed();
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->execution.facilityId.trimmed() : QString();
}

QString LabRequestDetailScreenLoader::effectiveTenantId() const {
    if (inputs_.tenantId && !inputs_.tenantId->trimmed().isEmpty()) return inputs_.tenantId->trimmed();
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->execution.tenantId.trimmed() : QString();
}

void LabRequestDetailScreenLoader::setRequestUuid(const QString& requestUuid) {
    if (requestUuid == inputs_.requestUuid) return;
    // Stored before the search starts, because loadRequest() takes the key from inputs_ and not
    // from an argument.
    inputs_.requestUuid = requestUuid;
    fireAndForget(loadRequest(), QStringLiteral("request detail load"));
}

QCoro::Task<> LabRequestDetailScreenLoader::loadRequest() {
    // The widget can be destroyed while the search is suspended. After the await this pointer is
    // tested first, and members are touched only if it still holds.
    QPointer<LabRequestDetailScreenLoader> self(this);
    const int generation = ++generation_;
    showLoading();
    // The coroutine keeps its own share of the repository, so the object findLabRequest() works on
    // outlives the loader if the page closes in mid-search.
    const std::shared_ptr<ILabRequestRepository> repository = repository_;
    LabRequestSearchResult result;
    std::optional<QString> unexpected;
    try {
        auto searching =
            findLabRequest(*repository, inputs_.requestUuid, {effectiveFacilityId(), effectiveTenantId(), effectiveUserId()});
        result = co_await std::move(searching);
    } catch (...) {
        // The failure is kept as text and shown later, so that an exception from an outdated
        // search is dropped just like an outdated result.
        unexpected = nuvra::errorText(std::current_exception());
    }
    // A newer search decides, whichever finishes last.
    if (!self || generation != generation_) co_return;
    if (unexpected) {
        showError(*unexpected);
    } else if (result.request) {
        showDetail(*result.request);
    } else {
        // An empty result has two meanings: if some call failed the request may still exist, so
        // "not found" is said only when no call failed.
        showError(text(result.anyCallFailed ? "msg_request_load_failed" : "msg_request_not_found"));
    }
}

void LabRequestDetailScreenLoader::showLoading() {
    loading_ = true;
    errorText_.reset();
    faces_->setCurrentWidget(progress_);
}

// Builds a new error face for each failure, since the message is part of the parameters the empty
// state is constructed with.
void LabRequestDetailScreenLoader::showError(const QString& message) {
    loading_ = false;
    errorText_ = message;
    if (error_) {
        faces_->removeWidget(error_);
        // Deletion is deferred so that a click handler of the old face that is still on the stack
        // can return first.
        error_->deleteLater();
    }
    design::NuvraEmptyStateParams params;
    params.title = text("lbl_error");
    params.message = message;
    params.icon = QStringLiteral("error_outline");
    params.actionLabel = text("btn_retry");
    QPointer<LabRequestDetailScreenLoader> self(this);
    params.onAction = [self] {
        if (self) fireAndForget(self->loadRequest(), QStringLiteral("request detail retry"));
    };
    error_ = new design::NuvraEmptyState(std::move(params), this);
    error_->setObjectName(QStringLiteral("lab.request_detail.load_error"));
    faces_->addWidget(error_);
    faces_->setCurrentWidget(error_);
}

// The detail page is built on the first success and reused afterwards. A later search hands it
// just the new record, so the ids, repository and callback set below stay those of the first one.
void LabRequestDetailScreenLoader::showDetail(const LaboratoryRequestDTO& request) {
    loading_ = false;
    if (detail_) {
        detail_->setRequest(request);
        faces_->setCurrentWidget(detail_);
        return;
    }
    LabRequestDetailInputs inputs;
    inputs.request = request;
    inputs.repository = repository_;
    inputs.facilityId = noneWhenEmpty(effectiveFacilityId());
    inputs.tenantId = noneWhenEmpty(effectiveTenantId());
    inputs.userId = noneWhenEmpty(effectiveUserId());
    inputs.onRequestChanged = inputs_.onRequestChanged;
    detail_ = new LabRequestDetailScreen(std::move(inputs), this);
    faces_->addWidget(detail_);
    faces_->setCurrentWidget(detail_);
}

}  // namespace nuvra::lab
