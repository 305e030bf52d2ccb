/*
 * Builds the label, separator line and card that the studio's tabs are put together from, each
 * made under the given parent and returned for the caller to place in a layout.
 */
#include "platform/metadata/studio/presentation/forms_studio_widgets.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

namespace nuvra::metadata::studio {

QLabel* plainLabel(const QString& text, QWidget* parent, int pixelSize, int weight) {
    auto* label = design::plainText(new QLabel(text, parent));
    // Starts from the label's own font, so the family and other traits stay and just size and
    // weight change.
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    return label;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    // A plain frame draws its line in the foreground colour, which is what the style sheet's color
    // sets.
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgba(0,0,0,0.12);"));
    return line;
}

QWidget* raisedCard(QWidget* child, QWidget* parent, const QString& objectName) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(child, params, parent);
    // The name goes on the card, not on the child, so a lookup by name finds the outer widget.
    card->setObjectName(objectName);
    return card;
}

}  // namespace nuvra::metadata::studio
