/*
 * Holds the dialog's decisions apart from its widgets: which icons are offered, which one starts
 * selected, and how the form's contents become a PresentationChoice for saving or resetting.
 */
#include "modules/facilities/presentation/presentation_dialog_rules.h"

namespace nuvra::facilities {

namespace {

// Turns "  Lab " into "Lab" and a text of spaces into nullopt, so a cleared field is passed on as
// no name rather than an empty one.
std::optional<QString> trimmedName(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

}  // namespace

const std::array<PresentationIconChoice, 10>& presentationIconChoices() {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<PresentationIconChoice, 10> choices{{
        {"laboratory", "biotech", "مختبر / Lab"},
        {"science", "science", "علوم / Science"},
        {"inventory", "inventory_2", "مخزون / Inventory"},
        {"warehouse", "warehouse", "مستودع / Warehouse"},
        {"finance", "account_balance", "مالية / Finance"},
        {"people", "people_outline", "أفراد / People"},
        {"document", "description", "وثائق / Documents"},
        {"construction", "engineering", "إنشاءات / Engineering"},
        {"health", "local_hospital", "صحة / Health"},
        {"settings", "settings", "إعدادات / Settings"},
    }};
    return choices;
}

QString initialPresentationIcon(const FacilityApplicationAssignmentDTO& assignment) {
    return assignment.displayIconOverride.value_or(assignment.displayIcon());
}

// Ignores case, so a stored "Laboratory" still highlights the "laboratory" tile.
bool isSelectedIcon(const QString& tileName, const QString& selectedIcon) {
    return tileName.compare(selectedIcon, Qt::CaseInsensitive) == 0;
}

PresentationChoice saveChoice(const QString& nameAr, const QString& nameEn, const QString& nameKu, const QString& nameTr,
                              const QString& selectedIcon) {
    PresentationChoice choice;
    choice.displayNameAr = trimmedName(nameAr);
    choice.displayNameEn = trimmedName(nameEn);
    choice.displayNameKu = trimmedName(nameKu);
    choice.displayNameTr = trimmedName(nameTr);
    choice.displayIcon = selectedIcon;
    return choice;
}

// Sets only the reset flag; names and icon keep their defaults, so nothing typed in the form
// travels with a reset.
PresentationChoice resetChoice() {
    PresentationChoice choice;
    choice.resetToDefault = true;
    return choice;
}

}  // namespace nuvra::facilities
