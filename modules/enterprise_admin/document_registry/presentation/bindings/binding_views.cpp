/*
 * Builds the two widgets that show a binding, a wide row and a compact card, out of the same
 * pieces: type label, scope chip, scheme line and switch. The public builders take the theme from
 * the parent and pass it to the private ones, which lay the pieces out. Nothing here updates a
 * widget once it is built, so a changed binding or theme shows only in a newly built one. A press
 * on the switch leaves through the BindingToggle.
 */
#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_views.h"

#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_views.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>

namespace nuvra {

namespace {

// The switch shows the stored state; a press only asks, and the reload shows the outcome.
design::NuvraSwitch* activeSwitch(const DocumentNumberingBindingDTO& binding, const BindingToggle& onToggle, QWidget* parent) {
    auto* toggle = new design::NuvraSwitch(parent);
    toggle->setObjectName(QStringLiteral("binding_switch"));
    {
        // Setting the stored state must not look like a change made by the user. The braces end
        // the blocking before the connection is made.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(binding.isActive);
    }
    // The callback and the binding are captured by copy, because the references may be gone by the
    // time of a press. With the switch as context, the connection ends together with it. The
    // callback must hold a function, as calling an empty std::function throws.
    QObject::connect(toggle, &design::NuvraSwitch::toggleRequested, toggle, [onToggle, binding](bool) { onToggle(binding); });
    return toggle;
}

// Returns the scheme's label and hands the caption out through the last parameter, which must not
// be null. The two stay separate because the row sets them side by side and the card pushes them
// apart.
QLabel* schemeLine(const DocumentNumberingBindingDTO& binding, const QString& separator, const design::ControlTheme& theme,
                   QWidget* parent, QLabel** caption) {
    *caption = design::makePlainLabel(registryText("lbl_bound_scheme") + separator, parent);
    design::applyLabelStyle(*caption, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    auto* scheme = design::makePlainLabel(bindingSchemeText(binding), parent);
    scheme->setObjectName(QStringLiteral("binding_scheme"));
    design::applyLabelStyle(scheme, design::themeFont(theme, theme.type.bodySmall, 700), theme.primary);
    return scheme;
}

QLabel* typeLabel(const DocumentNumberingBindingDTO& binding, const design::ControlTheme& theme, QWidget* parent) {
    auto* type = design::makePlainLabel(binding.documentTypeCode, parent);
    type->setObjectName(QStringLiteral("binding_type"));
    design::applyLabelStyle(type, design::themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
    return type;
}

QWidget* bindingRow(const DocumentNumberingBindingDTO& binding, const BindingToggle& onToggle, const design::ControlTheme& theme,
                    QWidget* parent) {
    auto* row = new QWidget(parent);
    // The id makes the name unique per binding, such as "binding_row_b1".
    row->setObjectName(QStringLiteral("binding_row_") + binding.id);
    auto* line = design::paddedRow(row, QMargins(16, 12, 16, 12), 12);
    const QColor tone = scopeColour(binding.scopeType, theme);
    auto* badge = new design::IconView(row);
    badge->setIcon(QStringLiteral("route"), 20, tone);
    // A copy is made so that only the disc turns translucent and the icon keeps the full tone.
    QColor disc = tone;
    disc.setAlpha(registryAlpha(20));
    badge->setDisc(disc, 8);
    line->addWidget(badge, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleLine = new QHBoxLayout;
    titleLine->addWidget(typeLabel(binding, theme, row));
    titleLine->addWidget(makeScopeChip(binding, theme, row));
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    auto* schemeRow = new QHBoxLayout;
    QLabel* caption = nullptr;
    QLabel* scheme = schemeLine(binding, QStringLiteral(": "), theme, row, &caption);
    // Without spacing, the gap between caption and scheme is just the blank in the ": " separator.
    schemeRow->setSpacing(0);
    schemeRow->addWidget(caption);
    schemeRow->addWidget(scheme);
    schemeRow->addStretch(1);
    texts->addLayout(schemeRow);
    // The texts take the spare width, which keeps the switch and the state chip at the row's end.
    line->addLayout(texts, 1);

    line->addWidget(activeSwitch(binding, onToggle, row), 0, Qt::AlignVCenter);
    // Both tones follow the stored state, so the chip does not change on a press, only when the
    // row is built again.
    const QColor stateTone = binding.isActive ? theme.success : theme.outline;
    const QString stateBackground =
        binding.isActive ? registryTint(theme.success, registryAlpha(15)) : registryTint(theme.outlineVariant, registryAlpha(30));
    auto* state = makeRegistryChip(binding.isActive ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"), stateTone,
                                   stateBackground, 4, 11, row);
    state->setObjectName(QStringLiteral("binding_state"));
    line->addWidget(state, 0, Qt::AlignVCenter);
    return row;
}

QWidget* bindingCard(const DocumentNumberingBindingDTO& binding, const BindingToggle& onToggle, const design::ControlTheme& theme,
                     QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("binding_card"));
    // The rule names the object because QLabel is a QFrame too: a bare QFrame selector would also
    // draw the border around the labels inside the card. The object name set above has to match.
    card->setStyleSheet(QStringLiteral("QFrame#binding_card { border: 1px solid %1; border-radius: 12px; background: %2; }")
                            .arg(theme.outlineVariant.name(), theme.surface.name()));
    auto* column = design::paddedColumn(card, QMargins(16, 16, 16, 16), 10);
    auto* top = new QHBoxLayout;
    QLabel* type = typeLabel(binding, theme, card);
    // With an ignored width hint, a long type code cannot widen the card or push the switch out;
    // the label just gets what is left.
    type->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(type, 1);
    top->addWidget(activeSwitch(binding, onToggle, card));
    column->addLayout(top);
    auto* chipLine = new QHBoxLayout;
    chipLine->addWidget(makeScopeChip(binding, theme, card));
    chipLine->addStretch(1);
    column->addLayout(chipLine);
    // Takes up spare height, so the scheme line sits at the bottom edge of the card.
    column->addStretch(1);
    auto* bottom = new QHBoxLayout;
    QLabel* caption = nullptr;
    // No blank after the colon here, since the stretch between the two labels separates them.
    QLabel* scheme = schemeLine(binding, QStringLiteral(":"), theme, card, &caption);
    bottom->addWidget(caption);
    bottom->addStretch(1);
    bottom->addWidget(scheme);
    column->addLayout(bottom);
    return card;
}

}  // namespace

// Text and background come from one tone, so a scope's chip matches the badge of its row.
QLabel* makeScopeChip(const DocumentNumberingBindingDTO& binding, const design::ControlTheme& theme, QWidget* parent) {
    const QColor tone = scopeColour(binding.scopeType, theme);
    auto* chip = makeRegistryChip(scopeChipText(binding), tone, registryTint(tone, registryAlpha(15)), 4, 10, parent);
    chip->setObjectName(QStringLiteral("binding_scope_chip"));
    return chip;
}

QWidget* buildBindingRow(const DocumentNumberingBindingDTO& binding, const BindingToggle& onToggle, QWidget* parent) {
    return bindingRow(binding, onToggle, design::controlThemeFor(parent), parent);
}

QWidget* buildBindingCard(const DocumentNumberingBindingDTO& binding, const BindingToggle& onToggle, QWidget* parent) {
    return bindingCard(binding, onToggle, design::controlThemeFor(parent), parent);
}

}  // namespace nuvra
