/*
 * Shows how the samples reach the laboratory and, for field collection, a panel with the visit's
 * address, date, time slot and contact. Edits go one way, from a widget's callback into the
 * controller's state, and render brings that state back into the widgets. The constructor builds
 * the widgets and finishes with a first render, so the section shows the right values from the
 * start, also when an existing request is edited.
 */
#include "modules/laboratory/presentation/request_form/lab_request_delivery_section.h"

#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "modules/laboratory/presentation/request_form/lab_form_text_field.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"
#include "modules/laboratory/presentation/request_form/lab_two_way_choice.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

using SlotDropdown = design::NuvraDropdown<TimeSlot>;

// Used by both the constructor and render, so the label and options stay the same and only the
// value and handler differ.
SlotDropdown::Params slotParams(TimeSlot current, std::function<void(const TimeSlot&)> onChanged) {
    SlotDropdown::Params params;
    params.label = labFormText(QStringLiteral("lbl_time_slot"));
    params.value = current;
    params.options = {{TimeSlot::morning, getLocalizedLabel(TimeSlot::morning)},
                      {TimeSlot::afternoon, getLocalizedLabel(TimeSlot::afternoon)}};
    params.onChanged = std::move(onChanged);
    return params;
}

}  // namespace

// The visit panel is created without a parent and gets one when it is added to the inner column
// below.
LabRequestDeliverySection::LabRequestDeliverySection(LabRequestFormController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), visit_(new QWidget) {
    setObjectName(QStringLiteral("labRequestDeliverySection"));
    using State = LabRequestCreateScreenState;
    // Makes an edit handler for one text field of the state, chosen by member pointer. The handler
    // keeps the pointer by value because it outlives this constructor, while the inner lambda
    // refers to the text by reference and is meant to run within the update call.
    const auto write = [this](QString State::*field) {
        return [this, field](const QString& text) { controller_.update([&](State& state) { state.*field = text; }); };
    };
    auto* body = new QWidget;
    auto* inner = design::flushColumn(body, 12);
    // Index 0 is customer delivery and 1 is field collection; render uses the same mapping the
    // other way round, so the two must change together.
    mode_ = new LabTwoWayChoice(getLocalizedLabel(SampleDeliveryMode::customerDelivery),
                                getLocalizedLabel(SampleDeliveryMode::fieldCollection), [this](int index) {
                                    controller_.update([index](State& state) {
                                        state.deliveryMode = index == 0 ? SampleDeliveryMode::customerDelivery
                                                                        : SampleDeliveryMode::fieldCollection;
                                    });
                                });
    inner->addWidget(mode_);

    visit_->setObjectName(QStringLiteral("labFieldCollectionPanel"));
    // The panel's tint is the theme's container surface, or the canvas colour where the theme has
    // none.
    const design::ControlTheme theme = design::controlThemeFor(parent);
    labTintPanel(visit_, theme.surfaceContainer.value_or(theme.canvas));
    auto* panel = new QVBoxLayout(visit_);
    panel->setSpacing(10);
    auto* panelTitle = design::plainText(new QLabel(labFormText(QStringLiteral("section_field_collection_details"))));
    panel->addWidget(panelTitle);
    siteAddress_ = new LabFormTextField(QStringLiteral("lbl_site_address"), labFormText(QStringLiteral("hint_site_address")),
                                        QStringLiteral("location_on"), write(&State::siteAddress));
    panel->addWidget(siteAddress_);
    design::NuvraDatePickerParams dateParams;
    dateParams.label = labFormText(QStringLiteral("lbl_requested_visit_date"));
    dateParams.hint = labFormText(QStringLiteral("hint_preferred_visit_date"));
    // Stores the picked date in the state; render compares the picker against it.
    dateParams.onChanged = [this](const QDate& date) {
        controller_.update([&](State& state) { state.preferredVisitDate = date; });
    };
    date_ = new design::NuvraDatePicker(dateParams);
    slot_ = new SlotDropdown(slotParams(TimeSlot::morning, {}), [](const TimeSlot& slot) { return getLocalizedLabel(slot); });
    panel->addWidget(new LabResponsiveRow({date_, slot_}, {1, 1}));
    contactName_ = new LabFormTextField(QStringLiteral("lbl_contact_name"), labFormText(QStringLiteral("hint_contact_name")),
                                        QStringLiteral("person"), write(&State::contactName));
    contactPhone_ = new LabFormTextField(QStringLiteral("lbl_contact_phone"), labFormText(QStringLiteral("hint_contact_phone")),
                                         QStringLiteral("phone"), write(&State::contactPhone));
    panel->addWidget(new LabResponsiveRow({contactName_, contactPhone_}, {1, 1}));
    accessNotes_ = new LabFormTextField(QStringLiteral("lbl_access_notes"), labFormText(QStringLiteral("hint_access_notes")),
                                        QString(), write(&State::accessNotes), 2);
    panel->addWidget(accessNotes_);
    inner->addWidget(visit_);

    labFillWithFormSection(this, "section_delivery_mode", QStringLiteral("local_shipping"), body);
    // Comes last, because render touches the widgets created above.
    render();
}

// Copies the state into the widgets. Switching to customer delivery hides the visit panel but
// leaves its values in the state, so they are back when field collection is chosen again.
void LabRequestDeliverySection::render() {
    const LabRequestCreateScreenState& state = controller_.state();
    const bool field = state.deliveryMode == SampleDeliveryMode::fieldCollection;
    mode_->select(field ? 1 : 0);
    visit_->setVisible(field);
    siteAddress_->showText(state.siteAddress);
    contactName_->showText(state.contactName);
    contactPhone_->showText(state.contactPhone);
    accessNotes_->showText(state.accessNotes);
    // Starts from the picker's current parameters, so its label, hint and handler survive. They
    // are set again only when the date differs, which leaves the picker alone on renders caused by
    // other fields.
    design::NuvraDatePickerParams dateParams = date_->params();
    if (dateParams.value != state.preferredVisitDate) {
        dateParams.value = state.preferredVisitDate;
        date_->setParams(std::move(dateParams));
    }
    // The cast relies on the constructor having put a SlotDropdown in slot_. The parameters are
    // built anew on each render, so the handler has to be passed each time or later choices would
    // no longer reach the state.
    static_cast<SlotDropdown*>(slot_)->setParams(slotParams(state.timeSlot, [this](const TimeSlot& slot) {
        controller_.update([slot](LabRequestCreateScreenState& s) { s.timeSlot = slot; });
    }));
}

}  // namespace nuvra::lab
