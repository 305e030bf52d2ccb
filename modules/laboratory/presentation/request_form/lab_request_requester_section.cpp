/*
 * Shows who requests the tests and for which project, with the controller's state as the single
 * source. Inputs write to that state through update(), and render() copies it back into the
 * widgets. The party lookup is the exception: its provider and selection rules depend on the
 * requester type, so it is replaced when the type changes and otherwise left alone.
 */
#include "modules/laboratory/presentation/request_form/lab_request_requester_section.h"

#include "modules/laboratory/lookup/external_requester_party_provider.h"
#include "modules/laboratory/lookup/registered_requester_party_provider.h"
#include "modules/laboratory/lookup/requester_party_presentation_adapter.h"
#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "modules/laboratory/presentation/request_form/lab_form_text_field.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"
#include "modules/laboratory/presentation/request_form/lab_two_way_choice.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

using PartyField = design::NuvraEntityAutocomplete<RequesterPartyItem>;
namespace actions = LabRequestCreateActions;

// Returns a copy, so the result does not depend on how long the field's value lives. Free text
// without a chosen entity gives nullopt.
std::optional<RequesterPartyItem> partyOf(const std::optional<design::NuvraAutocompleteValue<RequesterPartyItem>>& value) {
    if (const RequesterPartyItem* item = design::selectedEntityOf(value)) return *item;
    return std::nullopt;
}

// The uuid stays empty, which is how the recent-choices filter below recognises a party that was
// merely typed.
RequesterPartyItem externalNamed(const QString& name) {
    RequesterPartyItem item;
    item.kind = RequesterPartyKind::external;
    item.name = name;
    return item;
}

}  // namespace

LabRequestRequesterSection::LabRequestRequesterSection(LabRequestFormController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), lookupSlot_(new QWidget) {
    setObjectName(QStringLiteral("labRequestRequesterSection"));
    auto* body = new QWidget;
    auto* inner = design::flushColumn(body, 12);
    // Index 0 is the registered party and 1 the external one; render() relies on the same order
    // when it calls select().
    type_ = new LabTwoWayChoice(labFormText(QStringLiteral("requester_type_registered")),
                                labFormText(QStringLiteral("requester_type_external")), [this](int index) {
                                    controller_.update([index](LabRequestCreateScreenState& state) {
                                        actions::chooseRequesterType(
                                            state, index == 0 ? RequesterType::registeredOrg : RequesterType::externalRequester);
                                    });
                                });
    inner->addWidget(type_);
    // The slot needs its layout before the first render(), because rebuildLookup() adds the lookup
    // through lookupSlot_->layout().
    design::flushColumn(lookupSlot_);
    inner->addWidget(lookupSlot_);
    projectName_ =
        new LabFormTextField(QStringLiteral("lbl_reference_project"), labFormText(QStringLiteral("hint_reference_project")),
                             QStringLiteral("folder"), [this](const QString& text) {
                                 controller_.update([&](LabRequestCreateScreenState& state) { state.projectName = text; });
                             });
    partCode_ =
        new LabFormTextField(QStringLiteral("lbl_project_part_code"), labFormText(QStringLiteral("hint_part_code_example")),
                             QString(), [this](const QString& text) {
                                 controller_.update([&](LabRequestCreateScreenState& state) { state.projectPartCode = text; });
                             });
    inner->addWidget(new LabResponsiveRow({projectName_, partCode_}, {2, 1}));
    labFillWithFormSection(this, "section_requester_context", QStringLiteral("business"), body);
    // Has to come last: render() uses the type choice, both text fields and the lookup slot.
    render();
}

// Replaces the party lookup with one set up for the state's requester type. What the user had
// chosen or typed survives only as far as the state holds it, through initialValue.
void LabRequestRequesterSection::rebuildLookup() {
    const LabRequestCreateScreenState& state = controller_.state();
    // Deleting a child widget also removes it from its layout, so the slot is free for the new
    // one.
    delete lookup_;
    PartyField::Settings settings;
    settings.adapter = std::make_shared<RequesterPartyPresentationAdapter>();
    settings.minQueryLength = 0;
    settings.openOnFocus = true;
    if (state.requesterType == RequesterType::registeredOrg) {
        settings.provider = std::make_shared<RegisteredRequesterPartyProvider>();
        settings.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
        settings.label = labFormText(QStringLiteral("lbl_registered_requester_party"));
        settings.hint = labFormText(QStringLiteral("hint_search_registered_party"));
        settings.entityType = QStringLiteral("requester_registered_party");
        if (auto party = state.registeredParty()) settings.initialValue = design::NuvraSelectedEntity<RequesterPartyItem>{*party};
        settings.onChanged = [this](const auto& value) {
            // Clearing the field, or text that matches no suggestion, arrives as nullopt and is
            // passed on, so the state does not keep a party the field no longer shows.
            const std::optional<RequesterPartyItem> party = partyOf(value);
            controller_.update([&](LabRequestCreateScreenState& s) { actions::chooseRegisteredParty(s, party); });
        };
    } else {
        // The provider is shared and may still be asked after the controller is gone, so it holds
        // a guarded pointer instead of this.
        const QPointer<LabRequestFormController> owner(&controller_);
        settings.provider = std::make_shared<ExternalRequesterPartyProvider>([owner](QString text) {
            // The lambda is a coroutine called on the spot. It captures nothing, so its task does
            // not refer back to the temporary lambda object.
            if (!owner) return []() -> QCoro::Task<std::vector<LabExternalPartyDTO>> { co_return {}; }();
            return owner->services().requests->searchExternalParties(owner->effectiveFacilityId(), std::move(text),
                                                                     owner->effectiveTenantId());
        });
        settings.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::freeTextCreateable;
        settings.label = labFormText(QStringLiteral("lbl_external_customer_name"));
        settings.hint = labFormText(QStringLiteral("hint_external_customer_name"));
        settings.entityType = QStringLiteral("requester_external_party");
        // A name made of blanks counts as no name, and the field then starts empty.
        if (!state.requesterName.trimmed().isEmpty()) {
            settings.initialValue = design::NuvraSelectedEntity<RequesterPartyItem>{externalNamed(state.requesterName)};
        }
        // Turns typed text into a party locally, without a server call: "  Walk-in " becomes an
        // external party named "Walk-in" with no uuid.
        settings.onCreate = [](QString text) -> QCoro::Task<std::optional<RequesterPartyItem>> {
            co_return externalNamed(text.trimmed());
        };
        settings.onChanged = [this](const auto& value) {
            // Only the displayed name reaches the state, whether it was picked or typed; a cleared
            // field stores an empty name.
            QString name;
            if (value) name = RequesterPartyPresentationAdapter().displayText(*value);
            controller_.update([&](LabRequestCreateScreenState& s) { s.requesterName = name; });
        };
    }
    // Recent choices are kept only for parties with an id.
    settings.idOf = [](const RequesterPartyItem& item) { return item.uuid; };
    settings.recentFilter = [](const RequesterPartyItem& item) { return !item.uuid.isEmpty(); };
    lookup_ = new PartyField(std::move(settings));
    lookup_->setObjectName(state.requesterType == RequesterType::registeredOrg ? QStringLiteral("requester_registered_party")
                                                                               : QStringLiteral("requester_external_party"));
    lookupSlot_->layout()->addWidget(lookup_);
    // Records which type this lookup serves, which is what render() compares against.
    lookupType_ = int(state.requesterType);
}

void LabRequestRequesterSection::render() {
    const LabRequestCreateScreenState& state = controller_.state();
    type_->select(state.requesterType == RequesterType::registeredOrg ? 0 : 1);
    // Rebuilding on every render would delete the field while the user is typing in it. The other
    // side of this is that a party name changed elsewhere in the state does not show here until
    // the type changes.
    if (lookupType_ != int(state.requesterType)) rebuildLookup();
    projectName_->showText(state.projectName);
    partCode_->showText(state.projectPartCode);
}

}  // namespace nuvra::lab
