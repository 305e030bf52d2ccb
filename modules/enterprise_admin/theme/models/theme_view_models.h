#pragma once

#include "platform/theme/package/theme_metadata.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvra {

// What the library's and the marketplace's entries show of a package, with
// names in the current interface language.
struct ThemeEntryFields {
    QString id;
    QString code;
    QString name;
    QString description;
    QString version;
    theme::ThemeCategory category = theme::ThemeCategory::system;
    theme::ThemeStatus status = theme::ThemeStatus::draft;
    QStringList tags;
    theme::ThemePackage package;

    static ThemeEntryFields of(const theme::ThemePackage& package);
};

// One entry of the theme library: a family's chosen package.
struct ThemeSummaryViewModel : ThemeEntryFields {
    QDateTime updatedAt;
    int assignmentCount = 0;
    int applicationTypeNumber = 1;  // web 1 ... print 5

    // Names in the current interface language.
    static ThemeSummaryViewModel fromPackage(const theme::ThemePackage& package, int applicationTypeNumber, int assignmentCount);
};

// One entry of the marketplace: any stored package.
struct ThemeMarketplaceItemViewModel : ThemeEntryFields {
    bool isOfficial = false;
    bool isEnterprise = false;
    bool isCommunity = false;
    bool isDerived = false;
    bool isInstalled = false;
    int installCount = 0;
    double rating = 4.5;

    static ThemeMarketplaceItemViewModel fromPackage(const theme::ThemePackage& package, int installCount, bool isInstalled);
};

// One event of a theme's history in this run.
struct ThemeVersionViewModel {
    QString version;
    theme::ThemeStatus status = theme::ThemeStatus::draft;
    QDateTime updatedAt;
    QString author;
    QString note;
    bool isActive = false;

    static ThemeVersionViewModel record(const theme::ThemePackage& package, const QString& note);
};

struct ThemeAssignmentViewModel {
    QString id;
    QString scopeChain;
    QString targetName;
    QString themeName;
};

struct ThemeLibraryResult {
    std::vector<ThemeSummaryViewModel> themes;
    QStringList missingFamilies;
};

// The ten families the library is built for, in the order it lists them.
const QStringList& builtInThemeFamilies();
// The position of the application type counted from 1.
int applicationTypeNumber(theme::ApplicationType type);
// The package has a variant coded "light" and one coded "dark".
bool hasLightAndDarkVariants(const theme::ThemeMetadata& metadata);

}  // namespace nuvra
