/*
 * Builds the cards, scroll areas, labels and icons that the builder's panels share. Labels and
 * icons are styled by a closure that runs once at creation and is then handed to watchRestyle() to
 * run again when the theme changes. A caller can therefore replace a label's text later without
 * touching its font or colours.
 */
#include "platform/metadata/builder/presentation/builder_panel.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/metadata/builder/workspace/field_builder_layout.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>

#include <functional>

namespace nuvra::metadata::builder {

namespace {

// Styles the label now and again at each theme change.
QLabel* followingTheme(QLabel* label, std::function<void(QLabel*, const design::ControlTheme&)> style) {
    // The theme is looked up inside the closure on each run; capturing it once would freeze the
    // label in its first colours.
    const auto restyle = [label, style = std::move(style)] { style(label, design::controlThemeFor(label)); };
    restyle();
    design::watchRestyle(label, restyle);
    return label;
}

void applyLook(QLabel* label, TextLook look, const design::ControlTheme& theme) {
    // A theme without an onSurfaceVariant colour falls back to its muted colour for the two quiet
    // looks, mutedBody and caption.
    const QColor muted = theme.onSurfaceVariant.value_or(theme.muted);
    switch (look) {
    case TextLook::appTitle:
        design::applyLabelStyle(label, design::themeFont(theme, theme.type.titleLarge, 600), theme.onSurface);
        return;
    case TextLook::title:
        design::applyLabelStyle(label, design::themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
        return;
    case TextLook::body: design::applyLabelStyle(label, design::themeFont(theme, theme.type.bodyMedium), theme.onSurface); return;
    case TextLook::mutedBody: design::applyLabelStyle(label, design::themeFont(theme, theme.type.bodyMedium), muted); return;
    case TextLook::caption: design::applyLabelStyle(label, design::themeFont(theme, theme.type.bodySmall), muted); return;
    }
}

}  // namespace

QWidget* panelCard(QWidget* content, const QString& objectName, QWidget* parent) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(content, params, parent);
    card->setObjectName(objectName);
    // The height does not grow with the content, so anything taller has to scroll inside the card.
    card->setFixedHeight(kPanelHeight);
    return card;
}

QWidget* panelScroll(QWidget* content, QWidget* parent) {
    auto* scroll = design::makeFlatScrollArea(parent);
    // Without this bar there is nothing to drag sideways, so the content must be able to shrink to
    // the panel's width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // The card's surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    // This has to come after setWidget(), because QScrollArea turns autoFillBackground on for the
    // widget it is given.
    content->setAutoFillBackground(false);
    return scroll;
}

QLabel* panelHeading(const QString& text, int pixelSize, QWidget* parent) {
    return followingTheme(design::makePlainLabel(text, parent), [pixelSize](QLabel* label, const design::ControlTheme& theme) {
        design::applyLabelStyle(label, design::themeFont(theme, {pixelSize, 600}), theme.onSurface);
    });
}

QLabel* lookLabel(const QString& text, TextLook look, QWidget* parent) {
    return followingTheme(design::makePlainLabel(text, parent),
                          [look](QLabel* label, const design::ControlTheme& theme) { applyLook(label, look, theme); });
}

design::IconView* primaryIcon(const QString& name, int size, QWidget* parent) {
    auto* icon = new design::IconView(parent);
    // The colour is an argument of setIcon(), so a new theme needs the whole call again with the
    // primary colour read afresh.
    const auto restyle = [icon, name, size] { icon->setIcon(name, size, design::controlThemeFor(icon).primary); };
    restyle();
    design::watchRestyle(icon, restyle);
    return icon;
}

}  // namespace nuvra::metadata::builder
