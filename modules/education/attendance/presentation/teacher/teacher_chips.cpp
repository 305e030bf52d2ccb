#include "modules/education/attendance/presentation/teacher/teacher_chips.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"

namespace nuvra::attendance {

design::NuvraChip* addChip(design::FlowLayout* row, const QString& text, bool selected, std::function<void()> choose,
                           const QString& icon, design::NuvraChipKind kind) {
    auto* chip = new design::NuvraChip(text, kind);
    const design::ControlTheme theme = design::controlThemeFor(row->parentWidget());
    if (!icon.isEmpty()) chip->setLeadingIcon(icon, selected ? theme.primary : theme.muted);
    chip->setSelected(selected);
    QObject::connect(chip, &design::NuvraChip::clicked, chip, [choose = std::move(choose)] {
        if (choose) choose();
    });
    row->addWidget(chip);
    return chip;
}

}  // namespace nuvra::attendance
