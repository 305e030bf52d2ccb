/*
 * Drives the report-template builder: it loads the tests and one test's field catalog, uploads and
 * downloads the template, and edits the upload inputs. The coroutines write to the shared state_
 * and emit changed() so that listeners read it again. Each one parks a failure in an exception_ptr
 * and checks a QPointer after awaiting, because the controller may be destroyed meanwhile, before
 * it touches a member. selectTest has to run before upload or downloadExistingTemplate, which
 * return at once without a selected test.
 */
#include "modules/laboratory/presentation/report_builder/report_builder_controller.h"

#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/common/error_text.h"
#include "platform/common/ui/clipboard.h"
#include "platform/external/platform_file_viewer.h"
#include "platform/localization/localization_extension.h"

#include <QPointer>

namespace nuvra::lab::report_builder {
namespace {

const QString kDefaultFileName = QStringLiteral("template.docx");

// A non-object entry, a missing key and a non-string value all give an empty string, so upload()
// needs just one isEmpty() check for content.
QString entryText(const Json& entry, const char* key) {
    if (!entry.is_object()) return {};
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return {};
    return QString::fromStdString(found->get<std::string>());
}

}  // namespace

ReportBuilderController::ReportBuilderController(QString tenantId, QString facilityId,
                                                 std::shared_ptr<ILabCatalogRepository> catalog,
                                                 std::shared_ptr<ILabReportTemplateRepository> templates, QObject* parent)
    : QObject(parent),
      tenantId_(std::move(tenantId)),
      facilityId_(std::move(facilityId)),
      catalog_(std::move(catalog)),
      templates_(std::move(templates)) {}

// The id alone is not enough. Choosing the same version twice gives generations 1 and 2, and the
// answer to the first request is dropped although its id matches.
bool ReportBuilderController::isCurrent(quint64 generation, const QString& versionId) const {
    return generation == generation_ && state_.selectedTest && state_.selectedTest->id == versionId;
}

void ReportBuilderController::clearUploadInputs() {
    state_.pickedFiles = Json::array();
    state_.validation.reset();
    state_.isReplacing = false;
}

QCoro::Task<> ReportBuilderController::loadTests() {
    QPointer<ReportBuilderController> self(this);
    std::exception_ptr failure;
    std::vector<LabTestVersionDTO> versions;
    try {
        auto fetch = catalog_->fetchDefinitions(tenantId_, std::nullopt);
        versions = co_await std::move(fetch);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    state_.isLoading = false;
    if (failure) {
        state_.error = ReportBuilderError::from(failure);
    } else {
        // A failed load leaves the earlier list in place; only a success replaces it.
        state_.tests = reportBuilderTests(versions);
    }
    emit changed();
}

QCoro::Task<> ReportBuilderController::selectTest(std::optional<LabTestVersionDTO> test) {
    // Bumped before anything else, also when the selection is cleared, so that an answer still on
    // its way for the earlier choice fails isCurrent().
    const quint64 generation = ++generation_;
    state_.selectedTest = test;
    state_.fieldCatalog.reset();
    clearUploadInputs();
    // Clearing returns before error is reset, so the last error stays in the state.
    if (!test) {
        emit changed();
        co_return;
    }
    state_.isLoading = true;
    state_.error.reset();
    emit changed();

    QPointer<ReportBuilderController> self(this);
    const LabTestVersionDTO chosen = *test;
    std::exception_ptr failure;
    LabReportFieldCatalogDTO catalog;
    try {
        auto fetch = templates_->fetchFieldCatalog(facilityId_, tenantId_, chosen.id);
        catalog = co_await std::move(fetch);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !isCurrent(generation, chosen.id)) co_return;
    state_.isLoading = false;
    if (failure) {
        // Keeps the friendly wording here, while loadTests() and upload() store the raw text with
        // its status and code.
        state_.error = ReportBuilderError{friendlyError(ReportBuilderError::from(failure))};
    } else {
        // The name is worked out from the catalog, so this has to come before the move below.
        state_.templateName = proposedTemplateName(chosen, catalog);
        state_.fieldCatalog = std::move(catalog);
    }
    emit changed();
}

QCoro::Task<> ReportBuilderController::upload() {
    // An empty or non-array list gives a null Json, which the next check turns into a silent
    // return.
    const Json entry = state_.pickedFiles.is_array() && !state_.pickedFiles.empty() ? state_.pickedFiles.front() : Json();
    const QString content = entryText(entry, "data_base64");
    if (!state_.selectedTest || entry.is_null() || content.isEmpty()) co_return;
    state_.isUploading = true;
    state_.error.reset();
    state_.validation.reset();
    emit changed();

    QPointer<ReportBuilderController> self(this);
    // An upload does not bump generation_. It remembers the one in force, and a selectTest()
    // during the await makes this upload stale.
    const quint64 generation = generation_;
    const QString versionId = state_.selectedTest->id;
    const QString name = entryText(entry, "name");
    // Only the request gets the trimmed name; the state keeps the text as typed. A name of spaces
    // is sent as an empty one.
    LabReportTemplateUpload request{
        facilityId_, tenantId_, versionId, content, name.isEmpty() ? kDefaultFileName : name, state_.templateName.trimmed()};
    std::exception_ptr failure;
    LabReportTemplateValidationDTO answer;
    try {
        auto send = templates_->uploadTemplate(std::move(request));
        answer = co_await std::move(send);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (!isCurrent(generation, versionId)) {
        // Another version was chosen meanwhile: only the busy flag is ours.
        state_.isUploading = false;
        emit changed();
        co_return;
    }
    state_.isUploading = false;
    if (failure) {
        state_.error = ReportBuilderError::from(failure);
        emit changed();
        co_return;
    }
    // The verdict is stored either way. If the template cannot be published, the picked file and
    // isReplacing also stay, so the user still sees what was refused.
    state_.validation = answer;
    if (answer.canPublish) {
        state_.pickedFiles = Json::array();
        state_.isReplacing = false;
    }
    emit changed();
    if (!answer.canPublish) co_return;

    // A publishable upload changes the existing template, so the catalog is fetched again.
    // templateName is not proposed anew, and if this fetch fails the old catalog and the good
    // verdict remain beside the error.
    LabReportFieldCatalogDTO reloaded;
    try {
        auto fetch = templates_->fetchFieldCatalog(facilityId_, tenantId_, versionId);
        reloaded = co_await std::move(fetch);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !isCurrent(generation, versionId)) co_return;
    if (failure) {
        state_.isUploading = false;
        state_.error = ReportBuilderError::from(failure);
    } else {
        state_.fieldCatalog = std::move(reloaded);
    }
    emit changed();
}

QCoro::Task<> ReportBuilderController::downloadExistingTemplate() {
    if (!state_.selectedTest) co_return;
    state_.isDownloading = true;
    emit changed();
    QPointer<ReportBuilderController> self(this);
    // The id and file name are copied before the await because the selection may change meanwhile.
    // There is no isCurrent() check: a download that ends after another choice is still saved and
    // reported under this name.
    const QString versionId = state_.selectedTest->id;
    const QString fileName = state_.fieldCatalog && state_.fieldCatalog->existingTemplate
                                 ? state_.fieldCatalog->existingTemplate->fileName
                                 : kDefaultFileName;
    std::optional<QString> savedPath;
    std::exception_ptr failure;
    try {
        auto fetch = templates_->downloadTemplate(facilityId_, tenantId_, versionId);
        QByteArray bytes = co_await std::move(fetch);
        // Checked between the two awaits, so no save starts for a controller that is gone.
        if (self) {
            auto save = PlatformFileViewer::download(std::move(bytes), fileName, QString::fromLatin1(kDocxMimeType));
            savedPath = co_await std::move(save);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    // There are three outcomes: a failure and a saved path each raise a toast, while an empty
    // path, as when the save dialog is dismissed, ends quietly.
    if (failure) {
        emit toastRequested(design::NuvraSnackBarType::error,
                            lab("msg_template_download_error") + QStringLiteral(": ") + errorText(failure),
                            design::NuvraSnackBar::kDefaultDuration);
    } else if (savedPath) {
        emit toastRequested(design::NuvraSnackBarType::success,
                            lab("msg_template_download_success") + QStringLiteral(": ") + fileName,
                            design::NuvraSnackBar::kDefaultDuration);
    }
    state_.isDownloading = false;
    emit changed();
}

void ReportBuilderController::copyToken(const QString& text) {
    Clipboard::current().setText(text);
    emit toastRequested(design::NuvraSnackBarType::success, lab("msg_placeholder_copied") + QStringLiteral(": ") + text,
                        std::chrono::seconds(2));
}

void ReportBuilderController::toggleReplace() {
    state_.isReplacing = !state_.isReplacing;
    state_.pickedFiles = Json::array();
    state_.validation.reset();
    emit changed();
}

void ReportBuilderController::cancelReplace() {
    clearUploadInputs();
    emit changed();
}

void ReportBuilderController::setPickedFiles(const Json& files) {
    // Keeps the first file only: picking a.docx and b.docx leaves a.docx, and an empty or
    // non-array value clears the list. The verdict goes too, since it belonged to the earlier
    // file.
    state_.pickedFiles = Json::array();
    if (files.is_array() && !files.empty()) state_.pickedFiles.push_back(files.front());
    state_.validation.reset();
    emit changed();
}

// Does not emit changed(), unlike the other template card actions.
void ReportBuilderController::setTemplateName(const QString& name) { state_.templateName = name; }

}  // namespace nuvra::lab::report_builder
