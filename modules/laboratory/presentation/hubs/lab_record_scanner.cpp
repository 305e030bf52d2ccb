/*
 * Runs the universal scanner modal for laboratory screens and reduces its result to one optional
 * string: the entity id from scan, or the code as read from scanCode. Screens reach a scanner
 * through LabRecordScanner::current, which reads the slot that setCurrent fills. labScanIntoSearch
 * joins that lookup to a callback, and RecordingLabScanner answers from memory without a modal.
 */
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"

#include "modules/laboratory/presentation/hubs/lab_replaceable_service.h"
#include "platform/common/async.h"
#include "platform/identifications/presentation/document_verification_result_dialog.h"
#include "platform/identifications/presentation/platform_universal_scanner_modal.h"

#include <QPointer>

namespace nuvra::lab {

namespace {

// An official document's code is not a record to pick: its verification is
// shown, as the scanner shows it on its own, and the scan gives nothing.
bool showsVerification(QWidget* context, const identifications::UniversalResolveResultDTO& result) {
    // Needs both the flag and the payload; a flagged result without its verification goes on as an
    // ordinary scan.
    if (!result.isDocumentVerification() || !result.documentVerification) return false;
    // The context may have died during the scan. The dialog is then skipped, but the result still
    // counts as handled.
    if (context) {
        fireAndForget(identifications::DocumentVerificationResultDialog::show(context, *result.documentVerification),
                      QStringLiteral("document verification"));
    }
    return true;
}

class UniversalLabScanner final : public LabRecordScanner {
public:
    QCoro::Task<std::optional<QString>> scan(QWidget* context, QSet<QString> allowedEntityTypes) override {
        identifications::UniversalScannerOptions options;
        options.allowedEntityTypes = std::move(allowedEntityTypes);
        options.autoNavigate = false;
        // The widget can be destroyed while the modal is awaited; QPointer turns null then, where
        // the raw pointer would dangle.
        QPointer<QWidget> screen(context);
        auto shown = identifications::PlatformUniversalScannerModal::show(context, std::move(options));
        const std::optional<identifications::UniversalResolveResultDTO> result = co_await shown;
        if (!result || showsVerification(screen, *result)) co_return std::nullopt;
        if (!result->entityUuid || result->entityUuid->isEmpty()) co_return std::nullopt;
        co_return *result->entityUuid;
    }

    QCoro::Task<std::optional<QString>> scanCode(QWidget* context) override {
        identifications::UniversalScannerOptions options;
        options.autoNavigate = false;
        QPointer<QWidget> screen(context);
        auto shown = identifications::PlatformUniversalScannerModal::show(context, std::move(options));
        const std::optional<identifications::UniversalResolveResultDTO> result = co_await shown;
        if (!result || showsVerification(screen, *result)) co_return std::nullopt;
        const QString code = result->displayCode.value_or(QString()).trimmed();
        // The display code wins unless it is missing or blank: with display code "  " and token "
        // T7 " the result is "T7".
        const QString value = code.isEmpty() ? result->token.trimmed() : code;
        if (value.isEmpty()) co_return std::nullopt;
        co_return value;
    }
};

}  // namespace

std::shared_ptr<LabRecordScanner> LabRecordScanner::current() {
    return labCurrentService<LabRecordScanner, UniversalLabScanner>();
}

void LabRecordScanner::setCurrent(std::shared_ptr<LabRecordScanner> scanner) {
    // Setting null empties the slot, and the next current() call makes a new UniversalLabScanner.
    labServiceSlot<LabRecordScanner>() = std::move(scanner);
}

QCoro::Task<> labScanIntoSearch(QWidget* context, std::function<void(const QString&)> take) {
    QPointer<QWidget> alive(context);
    // Holding the shared pointer across the await keeps this scanner alive even if setCurrent
    // replaces it meanwhile.
    const std::shared_ptr<LabRecordScanner> scanner = LabRecordScanner::current();
    auto scan = scanner->scanCode(context);
    const std::optional<QString> code = co_await scan;
    if (!alive || !code || code->isEmpty()) co_return;
    take(*code);
}

QCoro::Task<std::optional<QString>> RecordingLabScanner::scan(QWidget*, QSet<QString> allowedEntityTypes) {
    requests_.push_back(std::move(allowedEntityTypes));
    co_return answer_;
}

QCoro::Task<std::optional<QString>> RecordingLabScanner::scanCode(QWidget*) {
    // An empty set stands for a code scan, so requests() holds one entry per call of either kind,
    // in call order.
    requests_.push_back({});
    co_return answer_;
}

}  // namespace nuvra::lab
