#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"

#include "platform/identifications/presentation/platform_universal_scanner_modal.h"

namespace nuvra::lab {

namespace {

class UniversalLabScanner final : public LabRecordScanner {
public:
    QCoro::Task<std::optional<QString>> scan(QWidget* context, QSet<QString> allowedEntityTypes) override {
        identifications::UniversalScannerOptions options;
        options.allowedEntityTypes = std::move(allowedEntityTypes);
        options.autoNavigate = false;
        auto shown = identifications::PlatformUniversalScannerModal::show(context, std::move(options));
        const std::optional<identifications::UniversalResolveResultDTO> result = co_await shown;
        if (!result || !result->entityUuid || result->entityUuid->isEmpty()) co_return std::nullopt;
        co_return *result->entityUuid;
    }

    QCoro::Task<std::optional<QString>> scanCode(QWidget* context) override {
        identifications::UniversalScannerOptions options;
        options.autoNavigate = false;
        auto shown = identifications::PlatformUniversalScannerModal::show(context, std::move(options));
        const std::optional<identifications::UniversalResolveResultDTO> result = co_await shown;
        if (!result) co_return std::nullopt;
        const QString code = result->displayCode.value_or(QString()).trimmed();
        const QString value = code.isEmpty() ? result->token.trimmed() : code;
        if (value.isEmpty()) co_return std::nullopt;
        co_return value;
    }
};

std::shared_ptr<LabRecordScanner>& slot() {
    static std::shared_ptr<LabRecordScanner> scanner;
    return scanner;
}

}  // namespace

std::shared_ptr<LabRecordScanner> LabRecordScanner::current() {
    if (!slot()) slot() = std::make_shared<UniversalLabScanner>();
    return slot();
}

void LabRecordScanner::setCurrent(std::shared_ptr<LabRecordScanner> scanner) { slot() = std::move(scanner); }

QCoro::Task<std::optional<QString>> RecordingLabScanner::scan(QWidget*, QSet<QString> allowedEntityTypes) {
    requests_.push_back(std::move(allowedEntityTypes));
    co_return answer_;
}

QCoro::Task<std::optional<QString>> RecordingLabScanner::scanCode(QWidget*) {
    requests_.push_back({});
    co_return answer_;
}

}  // namespace nuvra::lab
