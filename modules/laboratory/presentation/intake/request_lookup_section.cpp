/*
 * Offers two ways to choose a request, and both end in the same onSelected_ callback. Typing goes
 * through the autocomplete field, which reports a listed entity directly. Scanning yields only a
 * uuid, which the same provider then has to resolve into a request. Either result can arrive late,
 * so both check that the section still exists.
 */
#include "modules/laboratory/presentation/intake/request_lookup_section.h"

#include "modules/laboratory/lookup/lab_request_presentation_adapter.h"
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::lab {

RequestLookupSection::RequestLookupSection(std::shared_ptr<Provider> provider,
                                           std::function<void(const LaboratoryRequestLookupDTO&)> onSelected, QWidget* parent)
    : QWidget(parent), provider_(std::move(provider)), onSelected_(std::move(onSelected)), scanButton_(new design::NuvraButton) {
    setObjectName(QStringLiteral("requestLookupSection"));
    Field::Settings settings;
    settings.provider = provider_;
    settings.adapter = std::make_shared<LabRequestPresentationAdapter>();
    settings.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    settings.hint = intakeText(QStringLiteral("hint_search_request_intake"));
    settings.openOnFocus = true;
    settings.debounce = std::chrono::milliseconds(300);
    // Guards the callbacks below, which may be called when the section is already gone.
    const QPointer<RequestLookupSection> self(this);
    settings.onChanged = [self](const std::optional<Field::Value>& value) {
        // A value with no listed request behind it gives null here and reports nothing, so the
        // owner keeps its earlier choice.
        const LaboratoryRequestLookupDTO* chosen = design::selectedEntityOf<LaboratoryRequestLookupDTO>(value);
        if (self && chosen && self->onSelected_) self->onSelected_(*chosen);
    };
    field_ = new Field(std::move(settings));
    field_->setObjectName(QStringLiteral("requestLookupField"));

    design::NuvraButtonParams scan;
    scan.icon = QStringLiteral("qr_code_scanner");
    scan.isIconOnly = true;
    scan.variant = design::NuvraButtonVariant::outlined;
    scan.tooltip = intakeText(QStringLiteral("tooltip_scan_request_qr"));
    scan.onPressed = [self] {
        if (self) fireAndForget(self->scan(), QStringLiteral("intake request scan"));
    };
    scanButton_->setParams(std::move(scan));
    scanButton_->setObjectName(QStringLiteral("requestScanButton"));

    auto* column = design::flushColumn(this, 10);
    column->addWidget(intakeStepHeading(1, QStringLiteral("step_select_request"), this));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(scanButton_, 0, Qt::AlignTop);
    row->addWidget(field_, 1);
    column->addLayout(row);
}

// Waits twice, for the scan and then for the lookup. The section may be destroyed during either
// wait, so self is tested after each one before a member is touched.
QCoro::Task<> RequestLookupSection::scan() {
    const QPointer<RequestLookupSection> self(this);
    const std::shared_ptr<LabRecordScanner> scanner = LabRecordScanner::current();
    auto scanning = scanner->scan(this, {QStringLiteral("laboratory.request")});
    const std::optional<QString> uuid = co_await std::move(scanning);
    // An absent or empty result ends the scan quietly, leaving the current request as it is.
    if (!self || !uuid || uuid->isEmpty()) co_return;
    // The local copy keeps the provider alive until the lookup finishes, even if the section and
    // its own reference go away meanwhile.
    const std::shared_ptr<Provider> provider = provider_;
    auto resolving = provider->resolveById(*uuid);
    const std::optional<LaboratoryRequestLookupDTO> request = co_await std::move(resolving);
    // The comparison is exact, so an answer whose uuid differs even in letter case is not
    // accepted.
    if (!self || !request || request->requestUuid != *uuid) co_return;
    if (onSelected_) onSelected_(*request);
}

}  // namespace nuvra::lab
