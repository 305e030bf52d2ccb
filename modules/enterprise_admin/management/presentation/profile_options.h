#pragma once

#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QWidget;

namespace nuvra {

// One fixed choice of the profile form: the stored value and its two labels.
struct ProfileOption {
    const char* value;
    const char* arabicLabel;
    const char* englishLabel;
};

// The option tables of the profile form, in their shown order.
namespace profile_options {

std::span<const ProfileOption> legalEntities();
std::span<const ProfileOption> primarySectors();
std::span<const ProfileOption> subSectors();
std::span<const ProfileOption> businessTypes();
std::span<const ProfileOption> enterpriseSizes();
std::span<const ProfileOption> geographicalScopes();
std::span<const ProfileOption> workforceSizes();
std::span<const ProfileOption> businessModels();
std::span<const ProfileOption> vendorGrades();
std::span<const ProfileOption> projectBudgetRanges();

// Every table above, for checks over all of them.
std::vector<std::span<const ProfileOption>> allTables();

QStringList coreCompetencySuggestions();
QStringList targetMarketSuggestions();

}  // namespace profile_options

// The dropdown options of a table, labelled for the widget's direction.
std::vector<design::NuvraDropdownOption<QString>> dropdownOptionsOf(std::span<const ProfileOption> table, const QWidget* widget);

}  // namespace nuvra
