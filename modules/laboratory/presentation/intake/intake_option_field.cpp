/*
 * Connects an autocomplete field to one of the facility's three option lists, with kind_ deciding
 * which service calls are used. Picking, clearing or creating an option updates value_ and reports
 * the code through setter_, while setValue changes the display without reporting back. The
 * service's lists are read anew for each search, lookup and refresh, so no copy is kept here. Work
 * that waits on the service or the dialog holds a QPointer and stops if the widget has gone.
 */
#include "modules/laboratory/presentation/intake/intake_option_field.h"

#include "modules/laboratory/presentation/intake/intake_remove_option_dialog.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/platform_localization_engine.h"

#include <QHBoxLayout>
#include <QPointer>

namespace nuvra::lab {

namespace {

// Shows an entry's name in the language current when the field was built, with its code below;
// only entries users added carry the star.
class FacilityOptionAdapter final : public design::NuvraLookupPresentationAdapter<FacilityOptionEntry> {
public:
    explicit FacilityOptionAdapter(QString languageCode) : languageCode_(std::move(languageCode)) {}
    QString title(const FacilityOptionEntry& entry) const override { return entry.displayName(languageCode_); }
    std::optional<QString> subtitle(const FacilityOptionEntry& entry) const override { return entry.code; }
    std::optional<QString> icon(const FacilityOptionEntry& entry) const override {
        if (entry.isDefault) return std::nullopt;
        return QStringLiteral("star_border");
    }

private:
    QString languageCode_;
};

// The result points into the given list, so callers keep that list in a named local for as long as
// they use the pointer. An empty code matches nothing, and of duplicate codes the first wins.
const FacilityOptionEntry* entryWithCode(const FacilityOptionList& options, const QString& code) {
    if (code.isEmpty()) return nullptr;
    for (const FacilityOptionEntry& entry : options) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

bool hasUserEntries(const FacilityOptionList& options) {
    return std::any_of(options.begin(), options.end(), [](const FacilityOptionEntry& entry) { return !entry.isDefault; });
}

}  // namespace

IntakeOptionField::IntakeOptionField(IntakeOptionKind kind, QString labelKey, QString facilityId,
                                     LabFacilityOptionsService& service, std::function<void(const QString&)> setter,
                                     QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      labelKey_(std::move(labelKey)),
      facilityId_(std::move(facilityId)),
      service_(service),
      setter_(std::move(setter)),
      removeButton_(new design::NuvraButton) {
    // The callbacks below are stored in the field and its provider, so they hold a guarded pointer
    // and do nothing once this widget is destroyed.
    const QPointer<IntakeOptionField> self(this);
    auto search = [self](design::NuvraLookupQuery query) -> QCoro::Task<design::NuvraLookupPage<FacilityOptionEntry>> {
        design::NuvraLookupPage<FacilityOptionEntry> page;
        if (!self) co_return page;
        const QString needle = query.text.trimmed().toLower();
        for (const FacilityOptionEntry& entry : self->options()) {
            // Matching ignores case and looks in both labels and the code, whatever the current
            // language; empty text lists every option.
            if (needle.isEmpty() || entry.labelAr.toLower().contains(needle) || entry.labelEn.toLower().contains(needle) ||
                entry.code.toLower().contains(needle)) {
                page.items.push_back(entry);
            }
        }
        // All matches go out in a single page, so the total equals the number of items.
        page.total = int(page.items.size());
        co_return page;
    };
    auto resolve = [self](QString id) -> QCoro::Task<std::optional<FacilityOptionEntry>> {
        if (!self) co_return std::nullopt;
        const FacilityOptionList options = self->options();
        const FacilityOptionEntry* found = entryWithCode(options, id);
        co_return found ? std::optional<FacilityOptionEntry>(*found) : std::nullopt;
    };
    Field::Settings settings;
    settings.provider = std::make_shared<design::NuvraCallbackLookupProvider<FacilityOptionEntry>>(search, resolve);
    settings.adapter = std::make_shared<FacilityOptionAdapter>(PlatformLocalizationEngine::currentLanguage());
    settings.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::freeTextCreateable;
    settings.label = intakeText(labelKey_);
    settings.hint = intakeText(labelKey_);
    settings.openOnFocus = true;
    settings.debounce = std::chrono::milliseconds(300);
    settings.onChanged = [self](const std::optional<Field::Value>& value) {
        if (!self) return;
        // Three cases meet here: text without a picked entry is ignored and value_ stays, no value
        // at all clears the code, and a picked entry reports its code.
        if (value && !design::selectedEntityOf<FacilityOptionEntry>(value)) return;  // typed text alone
        const FacilityOptionEntry* chosen = design::selectedEntityOf<FacilityOptionEntry>(value);
        self->value_ = chosen ? chosen->code : QString();
        self->setter_(self->value_);
    };
    settings.onCreate = [self](QString typed) -> QCoro::Task<std::optional<FacilityOptionEntry>> {
        if (!self) co_return std::nullopt;
        // self is used only before the wait; create makes its own check when it resumes.
        auto creating = self->create(std::move(typed));
        co_return co_await std::move(creating);
    };
    field_ = new Field(std::move(settings));
    field_->setObjectName(QStringLiteral("intakeOptionField"));

    auto* row = design::flushRow(this, 6);
    row->addWidget(field_, 1);
    row->addWidget(removeButton_, 0, Qt::AlignBottom);
    design::NuvraButtonParams remove;
    remove.icon = QStringLiteral("delete_sweep");
    remove.isIconOnly = true;
    remove.isCompact = true;
    remove.variant = design::NuvraButtonVariant::text;
    remove.tooltip = intakeText(QStringLiteral("btn_remove_option"));
    remove.onPressed = [self] {
        if (self) fireAndForget(self->openRemoveDialog(), QStringLiteral("intake remove option"));
    };
    removeButton_->setParams(std::move(remove));
    // Runs last because it needs both field_ and the button in place.
    refreshOptions();
}

FacilityOptionList IntakeOptionField::options() const {
    switch (kind_) {
    case IntakeOptionKind::sampleType: return service_.getSampleTypes(facilityId_);
    case IntakeOptionKind::containerType: return service_.getContainerTypes(facilityId_);
    case IntakeOptionKind::storageCondition: return service_.getStorageConditions(facilityId_);
    }
    return {};
}

void IntakeOptionField::setValue(const QString& code) {
    // The code is kept even when no option has it: the field then shows nothing, and a later
    // refreshOptions can show the entry once the service lists it.
    value_ = code;
    const FacilityOptionList list = options();
    const FacilityOptionEntry* chosen = entryWithCode(list, code);
    const auto wanted = chosen ? std::optional(design::NuvraSelectedEntity<FacilityOptionEntry>{*chosen}) : std::nullopt;
    const FacilityOptionEntry* shown = design::selectedEntityOf<FacilityOptionEntry>(field_->controller().value());
    // Whole entries are compared, not just codes, so a changed label is shown again. When nothing
    // differs the field is left alone, which also spares text being typed while no option is
    // chosen.
    const bool same = (shown == nullptr && !chosen) || (shown && chosen && *shown == *chosen);
    if (!same) field_->reconfigure(std::nullopt, wanted);
}

void IntakeOptionField::refreshOptions() {
    // Default entries can't be removed, so the button is hidden when the list holds nothing else.
    removeButton_->setVisible(hasUserEntries(options()));
    setValue(value_);
}

QCoro::Task<std::optional<FacilityOptionEntry>> IntakeOptionField::create(QString typed) {
    const QString label = typed.trimmed();
    const QString code = intakeOptionCode(label);
    // Text that yields no code, such as blank input, creates nothing.
    if (code.isEmpty()) co_return std::nullopt;
    const QPointer<IntakeOptionField> self(this);
    // The service and facility are taken into locals so the call does not depend on this widget;
    // the service itself must outlive the wait.
    LabFacilityOptionsService& service = service_;
    const QString facility = facilityId_;
    std::optional<QCoro::Task<>> adding;
    switch (kind_) {
    // The typed text serves as both the Arabic and the English label, since the user enters only
    // one.
    case IntakeOptionKind::sampleType: adding.emplace(service.addSampleType(facility, code, label, label)); break;
    case IntakeOptionKind::containerType: adding.emplace(service.addContainerType(facility, code, label, label)); break;
    case IntakeOptionKind::storageCondition: adding.emplace(service.addStorageCondition(facility, code, label, label)); break;
    }
    co_await std::move(*adding);
    if (!self) co_return std::nullopt;
    // The list is read again after the wait, and the stored entry is returned rather than one
    // built from the typed text. If the code can't be found, value_ and the controller stay as
    // they were.
    const FacilityOptionList list = options();
    const FacilityOptionEntry* found = entryWithCode(list, code);
    if (!found) co_return std::nullopt;
    value_ = found->code;
    setter_(value_);
    co_return *found;
}

QCoro::Task<> IntakeOptionField::removeOption(QString code) {
    const QPointer<IntakeOptionField> self(this);
    LabFacilityOptionsService& service = service_;
    const QString facility = facilityId_;
    std::optional<QCoro::Task<>> removing;
    switch (kind_) {
    case IntakeOptionKind::sampleType: removing.emplace(service.removeSampleType(facility, code)); break;
    case IntakeOptionKind::containerType: removing.emplace(service.removeContainerType(facility, code)); break;
    case IntakeOptionKind::storageCondition: removing.emplace(service.removeStorageCondition(facility, code)); break;
    }
    co_await std::move(*removing);
    if (!self) co_return;
    // Compared after the wait, so a choice made while the removal was running is respected: if A
    // is being removed and the user picks B meanwhile, B stays.
    if (code == value_) {
        value_.clear();
        setter_(QString());
    }
    // value_ must be settled first, because this shows it again and updates the button's
    // visibility.
    refreshOptions();
}

QCoro::Task<> IntakeOptionField::openRemoveDialog() {
    FacilityOptionList userEntries;
    // Defaults are filtered out here, since the dialog offers a delete button for every entry it
    // receives.
    for (const FacilityOptionEntry& entry : options()) {
        if (!entry.isDefault) userEntries.push_back(entry);
    }
    const QPointer<IntakeOptionField> self(this);
    auto choosing = IntakeRemoveOptionDialog::choose(this, intakeText(labelKey_), std::move(userEntries));
    const std::optional<QString> code = co_await std::move(choosing);
    // A cancelled dialog gives no code, and the widget may have been destroyed while it was open;
    // either way nothing is removed.
    if (!self || !code) co_return;
    auto removing = removeOption(*code);
    co_await std::move(removing);
}

}  // namespace nuvra::lab
