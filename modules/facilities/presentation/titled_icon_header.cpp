/*
 * Lays out a shared heading in a row that the caller supplies, and makes bold labels that can
 * serve as its title.
 */
#include "modules/facilities/presentation/titled_icon_header.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::facilities {

// The subtitle must not be null, since its word wrap is set here. The titles take stretch 1, so
// spare width goes to them and the trailing widget stays at the end.
void fillTitledIconHeader(QHBoxLayout* row, const design::ControlTheme& theme, const TitledIconHeader& header) {
    auto* icon = new design::IconView;
    icon->setIcon(header.icon, header.iconSize, theme.primary);
    QColor disc = theme.primary;
    disc.setAlphaF(0.12);
    icon->setDisc(disc, header.discPadding);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(header.title);
    header.subtitle->setWordWrap(true);
    titles->addWidget(header.subtitle);
    row->addLayout(titles, 1);
    row->addWidget(header.trailing, 0, Qt::AlignTop);
}

QLabel* boldScaledLabel(double scale) {
    auto* label = new QLabel;
    QFont font = label->font();
    font.setBold(true);
    design::scaleFontSize(font, scale);
    label->setFont(font);
    return label;
}

}  // namespace nuvra::facilities
