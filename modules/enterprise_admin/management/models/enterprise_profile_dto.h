#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

namespace nuvra {

// The organization profile; toJson writes the 28 keys in reading order and
// is what the local cache holds.
struct EnterpriseProfileDTO {
    QString id;
    QString code;
    QString name;
    // Read for showing the name in Arabic; the profile form edits `name` alone.
    QString nameAr;
    QString description;
    QString crNumber;
    QString taxNumber;
    QString legalEntity;
    QString primaryEmail;
    QString primaryPhone;
    QString supportPhone;
    QString website;
    QString address;
    QString sector;
    QString enterpriseSize = QStringLiteral("مؤسسة كبرى (+500 موظف)");
    qint64 establishedYear = 2026;
    QString status = QStringLiteral("ACTIVE");
    QString subSector;
    QString isicCode;
    QString businessType;
    QString geographicalScope;
    QString workforceSize;
    QString businessModel;
    QStringList coreCompetencies;
    QString keyOfferings;
    QStringList targetMarket;
    QString vendorGrade;
    QString investmentSector;
    QString projectBudgetRange;

    // Throws RecordFormatError when "established_year" is not a number.
    static EnterpriseProfileDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const EnterpriseProfileDTO&) const = default;
};

}  // namespace nuvra
