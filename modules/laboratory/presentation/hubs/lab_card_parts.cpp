/*
 * Builds the widgets that hub record cards are put together from, each one handed a parent so that
 * Qt's object tree frees it. A chip is an icon row with a label added and a tint drawn through a
 * style sheet; the text, the menu button and the raised card can be used apart from it. No state
 * is kept between calls.
 */
#include "modules/laboratory/presentation/hubs/lab_card_parts.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QString cardChipRgba(const QColor& color) {
    // Place markers without an L write the alpha with a decimal point in every locale, as a style
    // sheet needs.
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

}  // namespace

QLabel* labCardText(const QString& text, QWidget* parent, int weight, int lines) {
    auto* label = design::plainText(new QLabel(text, parent));
    label->setWordWrap(lines > 1);
    QFont font = label->font();
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    // Measured after setFont, so the cap fits the weight in use: at a line spacing of 16 px, two
    // lines get 34 px.
    if (lines > 1) label->setMaximumHeight(label->fontMetrics().lineSpacing() * lines + 2);
    return label;
}

QHBoxLayout* labIconRow(QWidget* box, const QString& icon, int iconSize, const QColor& color, int spacing,
                        const QMargins& margins, Qt::Alignment iconAlignment) {
    auto* row = design::paddedRow(box, margins, spacing);
    auto* glyph = new design::IconView(box);
    glyph->setIcon(icon, iconSize, color);
    row->addWidget(glyph, 0, iconAlignment);
    return row;
}

QWidget* labCardChip(const QString& objectName, const QString& icon, QLabel* label, const QColor& color, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(objectName);
    QHBoxLayout* row = labIconRow(box, icon, 14, color, 4, QMargins(8, 3, 8, 3));
    label->setParent(box);
    row->addWidget(label);
    QColor fill = color;
    fill.setAlphaF(0.10f);
    box->setAttribute(Qt::WA_StyledBackground);
    QString selector = objectName;
    // An unescaped dot in a selector starts a class name, so "a.b" has to become "a\.b" for the
    // rule to match this object name.
    selector.replace(QLatin1Char('.'), QLatin1String("\\."));
    // The id selector keeps the tint and the rounding off the label inside, since child widgets
    // inherit a parent's style sheet.
    box->setStyleSheet(QStringLiteral("#%1{background:%2;border-radius:10px;}").arg(selector, cardChipRgba(fill)));
    return box;
}

design::NuvraIconButton* labCardMenuButton(const QString& objectName, const QString& tooltip, std::function<void(QMenu&)> fill,
                                           QWidget* parent) {
    auto* menu = new design::NuvraIconButton({}, parent);
    menu->setObjectName(objectName);
    design::NuvraIconButtonParams menuParams;
    menuParams.icon = QStringLiteral("more_vert");
    menuParams.tooltip = tooltip;
    // Each press builds a new menu, so `fill` runs again and can offer what is current; it must
    // not be empty. popup() returns while the menu is still open, so the menu lives on the heap
    // and deletes itself on closing.
    menuParams.onPressed = [menu, fill = std::move(fill)] {
        auto* popup = new QMenu(menu);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        fill(*popup);
        popup->popup(menu->mapToGlobal(QPoint(0, menu->height())));
    };
    menu->setIconParams(std::move(menuParams));
    return menu;
}

void labRaisedCardAround(QWidget* card, QWidget* body, std::function<void()> onTap) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    params.onTap = std::move(onTap);
    auto* frame = new design::NuvraCard(body, std::move(params), card);
    auto* outer = design::flushColumn(card);
    outer->addWidget(frame);
}

}  // namespace nuvra::lab
