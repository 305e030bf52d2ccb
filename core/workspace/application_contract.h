#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace nuvra {

enum class ApplicationLifecycleStatus { draft, active, deprecated, retired };

// "ApplicationLifecycleStatus." + the member's name.
QString toString(ApplicationLifecycleStatus status);

// What an application tells reporting about itself.
struct ReportingConsumerContract {
    QString applicationCode;
    QString reportBuilderPageId;
    std::optional<QString> defaultDatasetId;

    bool operator==(const ReportingConsumerContract&) const = default;
};

std::size_t qHash(const ReportingConsumerContract& contract, std::size_t seed = 0);

// One application as a module declares it.
struct ApplicationContract {
    QString code;
    QString version = QStringLiteral("1.0.0");
    ApplicationLifecycleStatus status = ApplicationLifecycleStatus::active;
    QString titleKey;
    QString nameAr;
    QString nameEn;
    QString icon;
    int order = 0;
    QStringList screenCodes;
    QStringList additionalCodes;
    std::optional<ReportingConsumerContract> reportingConsumer;

    // Code, version, status, title key, icon and order always stay.
    ApplicationContract copyWith(std::optional<QString> nameAr = std::nullopt, std::optional<QString> nameEn = std::nullopt,
                                 std::optional<QStringList> screenCodes = std::nullopt,
                                 std::optional<QStringList> additionalCodes = std::nullopt,
                                 std::optional<ReportingConsumerContract> reportingConsumer = std::nullopt) const;

    bool operator==(const ApplicationContract&) const = default;
};

}  // namespace nuvra
