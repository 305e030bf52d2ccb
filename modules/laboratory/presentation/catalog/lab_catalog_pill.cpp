/*
 * Builds the catalog's pill label by deriving a translucent background from the text colour and
 * writing both colours into one style sheet.
 */
#include "modules/laboratory/presentation/catalog/lab_catalog_pill.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QLabel>

namespace nuvra::lab::catalog {

QLabel* labCatalogPill(const QString& text, const QColor& colour, QWidget* parent) {
    auto* pill = design::plainText(new QLabel(text, parent));
    QColor fill = colour;
    fill.setAlphaF(0.12);
    // HexArgb keeps the alpha in the background colour; plain name() would drop it and paint a
    // solid pill.
    pill->setStyleSheet(QStringLiteral("QLabel{color:%1;background:%2;border-radius:10px;padding:3px 10px;font-weight:700;}")
                            .arg(colour.name(), fill.name(QColor::HexArgb)));
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

}  // namespace nuvra::lab::catalog
