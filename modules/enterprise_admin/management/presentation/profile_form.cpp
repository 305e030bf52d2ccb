/*
 * Turns a loaded profile into the page's form and the form back into the record a save sends, with
 * three tables that pair form members with record members. Both directions walk the same tables,
 * so a field listed once is filled and saved alike. The few fields that need more than a copy are
 * overwritten after the loops, which makes that order matter. The branding merge at the end uses
 * neither the tables nor the form.
 */
#include "modules/enterprise_admin/management/presentation/profile_form.h"

namespace nuvra {

namespace {

// Empty text in the record means no selection; the value_or in profileFromForm is the way back.
std::optional<QString> selectionOf(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    return value;
}

// The form's fields beside the record's: texts (trimmed when saved),
// selections (the empty text for none) and lists.
template <typename FormField, typename RecordField>
struct ProfileFieldPair {
    // Pointers to members hold no data: they pick a field and are applied to a given form or
    // record with .* in the loops below.
    FormField EnterpriseProfileForm::*form;
    RecordField EnterpriseProfileDTO::*record;
};
using ProfileTextField = ProfileFieldPair<QString, QString>;
using ProfileSelectionField = ProfileFieldPair<std::optional<QString>, QString>;
using ProfileListField = ProfileFieldPair<QStringList, QStringList>;

using Form = EnterpriseProfileForm;
using Record = EnterpriseProfileDTO;

// foundingYear has no row because the record keeps the year as a number, so both directions
// convert it by hand.
const ProfileTextField kProfileTextFields[] = {
    {&Form::name, &Record::name},
    {&Form::code, &Record::code},
    {&Form::description, &Record::description},
    {&Form::crNumber, &Record::crNumber},
    {&Form::taxNumber, &Record::taxNumber},
    {&Form::legalEntity, &Record::legalEntity},
    {&Form::primaryEmail, &Record::primaryEmail},
    {&Form::primaryPhone, &Record::primaryPhone},
    {&Form::supportPhone, &Record::supportPhone},
    {&Form::website, &Record::website},
    {&Form::address, &Record::address},
    {&Form::sector, &Record::sector},
    {&Form::isicCode, &Record::isicCode},
    {&Form::keyOfferings, &Record::keyOfferings},
    {&Form::investmentSector, &Record::investmentSector},
};

// enterpriseSize has a row here, yet profileFromForm replaces its saved value afterwards; the
// other seven save an absent choice as empty text.
const ProfileSelectionField kProfileSelectionFields[] = {
    {&Form::subSector, &Record::subSector},           {&Form::businessType, &Record::businessType},
    {&Form::enterpriseSize, &Record::enterpriseSize}, {&Form::geographicalScope, &Record::geographicalScope},
    {&Form::workforceSize, &Record::workforceSize},   {&Form::businessModel, &Record::businessModel},
    {&Form::vendorGrade, &Record::vendorGrade},       {&Form::projectBudgetRange, &Record::projectBudgetRange},
};

const ProfileListField kProfileListFields[] = {
    {&Form::coreCompetencies, &Record::coreCompetencies},
    {&Form::targetMarket, &Record::targetMarket},
};

}  // namespace

// "  Corporation " becomes "CORPORATION", while "Family office" matches neither known name and is
// only trimmed.
QString normalizedLegalEntity(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QLatin1String known : {QLatin1String("LLC"), QLatin1String("CORPORATION")}) {
        if (trimmed.compare(known, Qt::CaseInsensitive) == 0) return known;
    }
    return trimmed;
}

std::optional<QString> legalEntitySelection(const QString& text) { return selectionOf(normalizedLegalEntity(text)); }

EnterpriseProfileForm profileForm(const EnterpriseProfileDTO& profile) {
    EnterpriseProfileForm form;
    for (const ProfileTextField& text : kProfileTextFields) form.*text.form = profile.*text.record;
    for (const ProfileSelectionField& choice : kProfileSelectionFields) form.*choice.form = selectionOf(profile.*choice.record);
    for (const ProfileListField& list : kProfileListFields) form.*list.form = profile.*list.record;
    // Has to follow the text loop, which has just copied the record's own spelling into this
    // field.
    form.legalEntity = normalizedLegalEntity(profile.legalEntity);
    // Zero and negative years count as unknown and show as a blank field.
    form.foundingYear = profile.establishedYear > 0 ? QString::number(profile.establishedYear) : QString();
    return form;
}

EnterpriseProfileDTO profileFromForm(const EnterpriseProfileForm& form, const EnterpriseProfileDTO& loaded) {
    // Starts from a default record, so a record field without a table row or a line of its own
    // here is sent with its default, not its loaded value.
    EnterpriseProfileDTO profile;
    profile.id = loaded.id;
    profile.status = loaded.status;
    for (const ProfileTextField& text : kProfileTextFields) profile.*text.record = (form.*text.form).trimmed();
    for (const ProfileSelectionField& choice : kProfileSelectionFields)
        profile.*choice.record = (form.*choice.form).value_or(QString());
    for (const ProfileListField& list : kProfileListFields) profile.*list.record = form.*list.form;
    // Without a choice or a year the loaded ones stay.
    profile.enterpriseSize = form.enterpriseSize.value_or(loaded.enterpriseSize);
    // toLongLong reports failure for "" and "20x0", which keeps the loaded year; "0" does parse
    // and is saved as 0.
    bool isYear = false;
    const qint64 year = form.foundingYear.trimmed().toLongLong(&isYear);
    profile.establishedYear = isYear ? year : loaded.establishedYear;
    return profile;
}

std::optional<EnterpriseBrandingDTO> brandingToSave(const std::optional<EnterpriseBrandingDTO>& loaded,
                                                    const std::optional<QString>& logoUrl,
                                                    const std::optional<QString>& faviconUrl) {
    if (!loaded && !logoUrl && !faviconUrl) return std::nullopt;
    EnterpriseBrandingDTO branding = loaded.value_or(EnterpriseBrandingDTO{});
    // A set but empty address also counts: it clears the stored image, while an absent one leaves
    // it alone.
    if (logoUrl) branding.logoUrl = *logoUrl;
    if (faviconUrl) branding.faviconUrl = *faviconUrl;
    return branding;
}

}  // namespace nuvra
