/*
 * Shows six text fields for contact and address in a raised card with a save button. The owner
 * fills them with setValues() and reads them back with values(); the text is neither trimmed nor
 * validated on the way. The save callback carries no data, so its receiver has to call values() to
 * learn what was entered. setSaving() switches the button between its normal and loading look.
 */
#include "modules/facilities/presentation/facility_contact_tab.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/services/iraq_geography_data.h"

#include <QCompleter>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

// The fallback is decoded as UTF-8 so it may hold non-Latin text, while key and object name must
// stay within Latin-1. Without suggestions the field gets no completer.
NuvraTextField* field(const char* key, const char* fallback, const char* objectName, const QStringList& suggestions = {}) {
    NuvraTextFieldParams params;
    params.label = facTr(QString::fromLatin1(key), QString::fromUtf8(fallback));
    auto* made = new NuvraTextField(params);
    made->setObjectName(QString::fromLatin1(objectName));
    if (!suggestions.isEmpty()) {
        // The field is the completer's parent and deletes it along with itself, as a line edit
        // does not own a completer set from outside.
        auto* completer = new QCompleter(suggestions, made);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        // Matches anywhere in an entry and not just at its start: typing "RA" in the country field
        // offers "Iraq", since case is ignored too.
        completer->setFilterMode(Qt::MatchContains);
        made->lineEdit()->setCompleter(completer);
    }
    return made;
}

// Blocks the line edit's signals while the text is set, so listeners to textChanged do not take a
// programmatic fill for user input. The blocker restores the earlier state when the function
// returns.
void setText(NuvraTextField* target, const QString& text) {
    const QSignalBlocker blocker(target->lineEdit());
    target->lineEdit()->setText(text);
}

}  // namespace

FacilityContactTab::FacilityContactTab(std::function<void()> onSave, QWidget* parent)
    : QWidget(parent), onSave_(std::move(onSave)) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* title = design::plainText(
        new QLabel(facTr(QStringLiteral("lblEditContactAndAddress"), QStringLiteral("Edit Contact & Address"))));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    phone_ = field("lblPhone", "Phone Number", "facilityPhone");
    email_ = field("lblEmailAddress", "Email Address", "facilityEmail");
    auto* reach = new QHBoxLayout;
    reach->addWidget(phone_);
    reach->addWidget(email_);
    column->addLayout(reach);
    address_ = field("lblStreetAddress", "Street / District Address", "facilityAddress");
    column->addWidget(address_);
    city_ = field("lblCity", "City / District", "facilityCity", IraqGeographyData::allCities());
    governorate_ = field("lblGovernorate", "Governorate", "facilityGovernorate", IraqGeographyData::governorateNames());
    country_ = field("lblCountry", "Country", "facilityCountry", {QStringLiteral("العراق"), QStringLiteral("Iraq")});
    auto* place = new QHBoxLayout;
    place->addWidget(city_);
    place->addWidget(governorate_);
    place->addWidget(country_);
    column->addLayout(place);
    save_ = new NuvraButton;
    save_->setObjectName(QStringLiteral("btnSaveContact"));
    column->addWidget(save_, 0, Qt::AlignLeading);
    column->addStretch();
    // Gives the button its label, icon and handler, so it has to run after save_ is created.
    setSaving(false);
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new NuvraCard(body, card));
}

// Overwrites all six fields, including with empty strings, so text typed but not yet saved is
// replaced.
void FacilityContactTab::setValues(const FacilityContactValues& values) {
    setText(phone_, values.phone);
    setText(email_, values.email);
    setText(address_, values.address);
    setText(city_, values.city);
    setText(governorate_, values.governorate);
    setText(country_, values.country);
}

FacilityContactValues FacilityContactTab::values() const {
    // Filled by position, so the order must match the declaration in FacilityContactValues. All
    // members are strings: swapping city and governorate here would still compile and would
    // exchange the two values unnoticed.
    return {phone_->text(), email_->text(), address_->text(), city_->text(), governorate_->text(), country_->text()};
}

void FacilityContactTab::setSaving(bool saving) {
    NuvraButtonParams params;
    params.label = facTr(QStringLiteral("btnSaveContact"), QStringLiteral("Save Contact & Address"));
    params.icon = QStringLiteral("save");
    params.isLoading = saving;
    params.onPressed = onSave_;
    save_->setParams(params);
}

}  // namespace nuvra::facilities
