/*
 * Builds the two plain pages shown in place of a real one, both on the same filled panel. The
 * panel is made without a parent, so the caller must place or own it; the widgets added to its
 * layout become its children and go with it. Colours are read once, while the page is built.
 */
#include "modules/laboratory/presentation/shell/registry/lab_placeholder_page.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QWidget* surfacePanel(const QString& objectName) {
    auto* panel = new QWidget;
    panel->setObjectName(objectName);
    // A plain child widget does not paint its Window colour by itself; without this the surface
    // colour set below would not show.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, design::controlThemeFor(nullptr).surface);
    panel->setPalette(palette);
    return panel;
}

}  // namespace

QWidget* labPlaceholderPage(const QString& pageId, const QString& objectName) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    QWidget* panel = surfacePanel(objectName);
    auto* layout = new QVBoxLayout(panel);
    // This stretch and the equal one at the end share the spare height, which keeps the icon and
    // texts in the middle.
    layout->addStretch(1);
    auto* icon = new design::IconView;
    icon->setIcon(QStringLiteral("layers"), 48, theme.primary);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = design::plainText(new QLabel(pageId));
    title->setObjectName(QStringLiteral("labPlaceholderPageId"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    auto* note = design::plainText(new QLabel(nuvra::tr("lab_canvas_placeholder", {}, "laboratory")));
    QFont small = note->font();
    small.setPixelSize(12);
    note->setFont(small);
    layout->addWidget(note, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return panel;
}

QWidget* labRecordNotFoundPage(const QString& text) {
    QWidget* panel = surfacePanel(QStringLiteral("labRecordNotFound"));
    auto* layout = new QVBoxLayout(panel);
    auto* label = design::plainText(new QLabel(text));
    label->setObjectName(QStringLiteral("labRecordNotFoundText"));
    layout->addWidget(label, 0, Qt::AlignCenter);
    return panel;
}

}  // namespace nuvra::lab
