/*
 * Makes chips for a wrapping row and keeps their icon colour in step with whether they are chosen.
 */
#include "modules/education/attendance/presentation/teacher/teacher_chips.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"

namespace nuvra::attendance {

design::NuvraChip* addChip(design::FlowLayout* row, const QString& text, bool selected, std::function<void()> choose,
                           const QString& icon, design::NuvraChipKind kind) {
    auto* chip = new design::NuvraChip(text, kind, row->parentWidget());
    // The icon goes in without a colour; showChipChosen() then reads its name back and sets the
    // colour.
    if (!icon.isEmpty()) chip->setLeadingIcon(icon, {});
    showChipChosen(chip, selected);
    // The chip is also the context, so the connection and the held action end with it.
    QObject::connect(chip, &design::NuvraChip::clicked, chip, [choose = std::move(choose)] {
        if (choose) choose();
    });
    row->addWidget(chip);
    return chip;
}

void showChipChosen(design::NuvraChip* chip, bool selected) {
    chip->setSelected(selected);
    if (chip->leadingIcon().isEmpty()) return;
    const design::ControlTheme theme = design::controlThemeFor(chip);
    chip->setLeadingIcon(chip->leadingIcon(), selected ? theme.primary : theme.muted);
}

}  // namespace nuvra::attendance
