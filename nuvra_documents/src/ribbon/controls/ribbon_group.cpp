/*
 * Builds the ribbon's containers: a framed group with its controls above a caption, bare rows and
 * columns to nest inside it, and a thin divider. Colours are read from the control theme once,
 * during construction. Qt's parent and layout rules carry the ownership, as each control added to
 * a layout becomes a child of the widget that holds it.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra::documents {
namespace {

// Takes over a new, empty layout and hands it to the line widget, which then owns it and the
// controls.
QWidget* lineOf(QBoxLayout* layout, const QList<QWidget*>& controls, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QWidget* control : controls) layout->addWidget(control);
    return line;
}

}  // namespace

RibbonGroup::RibbonGroup(const QString& label, const QList<QWidget*>& children, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ribbonGroup"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor tint = theme.primary;
    tint.setAlphaF(0.04f);
    // The selector names the object, so the border stays off child frames. HexArgb keeps the
    // alpha, which a plain name() would drop: 0.04 becomes the leading 0a.
    setStyleSheet(QStringLiteral("QFrame#ribbonGroup { border: 1px solid %1; border-radius: 6px; background: %2; }")
                      .arg(theme.outlineVariant.name(), tint.name(QColor::HexArgb)));
    auto* layout = design::paddedColumn(this, QMargins(6, 4, 6, 2), 2);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QWidget* child : children) row->addWidget(child);
    layout->addLayout(row, 1);
    auto* caption = design::makePlainLabel(label, this);
    caption->setObjectName(QStringLiteral("ribbonGroupLabel"));
    caption->setAlignment(Qt::AlignHCenter);
    caption->setStyleSheet(QStringLiteral("font-size: 10px; color: %1;").arg(theme.muted.name()));
    layout->addWidget(caption);
    // Explicitly hidden, so showing the ribbon does not show it.
    setHidden(children.isEmpty());
}

// Looks the caption up by the object name set in the constructor and uses it unchecked, so both
// strings must match.
QString RibbonGroup::label() const { return findChild<QLabel*>(QStringLiteral("ribbonGroupLabel"))->text(); }

QWidget* ribbonColumn(const QList<QWidget*>& controls, QWidget* parent) { return lineOf(new QVBoxLayout, controls, parent); }

QWidget* ribbonRow(const QList<QWidget*>& controls, QWidget* parent) { return lineOf(new QHBoxLayout, controls, parent); }

RibbonVerticalDivider::RibbonVerticalDivider(QWidget* parent) : QFrame(parent) {
    const bool dark = design::controlThemeFor(this).isDark;
    // The 7 pixels are a 3 pixel margin, the 1 pixel line and another 3 pixel margin.
    setFixedSize(7, 20);
    setStyleSheet(QStringLiteral("border: none; border-left: 1px solid %1; margin: 0 3px;")
                      .arg(dark ? QStringLiteral("#334155") : QStringLiteral("#CBD5E1")));
}

}  // namespace nuvra::documents
