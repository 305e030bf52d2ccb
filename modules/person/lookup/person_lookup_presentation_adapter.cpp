/*
 * Turns a person item into the texts and icon name shown in the lookup list, without keeping any
 * state.
 */
#include "modules/person/lookup/person_lookup_presentation_adapter.h"

#include <QStringList>

namespace nuvra {

namespace {
// Keeps the front and hides the last four characters: "12345" becomes "1****", while "0770" is
// returned whole.
QString maskedPhone(const QString& phone) {
    if (phone.size() <= 4) return phone;
    return phone.left(phone.size() - 4) + QStringLiteral("****");
}
}  // namespace

// Created on the first call and then shared by all callers, which works because the adapter is
// const.
std::shared_ptr<const PersonLookupPresentationAdapter> PersonLookupPresentationAdapter::shared() {
    static const auto adapter = std::make_shared<const PersonLookupPresentationAdapter>();
    return adapter;
}

QString PersonLookupPresentationAdapter::title(const PersonLookupItem& item) const {
    return item.displayName.isEmpty() ? item.fullName : item.displayName;
}

std::optional<QString> PersonLookupPresentationAdapter::subtitle(const PersonLookupItem& item) const {
    QStringList parts;
    if (!item.personCode.isEmpty()) parts << item.personCode;
    // Trimmed before masking, so surrounding spaces neither count towards the length nor take the
    // place of masked digits.
    const QString phone = item.phone.value_or(QString()).trimmed();
    if (!phone.isEmpty()) parts << maskedPhone(phone);
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(" • "));
}

std::optional<QString> PersonLookupPresentationAdapter::icon(const PersonLookupItem&) const {
    return QStringLiteral("person_outlined");
}

std::optional<QString> PersonLookupPresentationAdapter::badge(const PersonLookupItem& item) const {
    return item.status.toUpper();
}

}  // namespace nuvra
