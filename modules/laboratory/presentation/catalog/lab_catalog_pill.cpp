#include "modules/laboratory/presentation/catalog/lab_catalog_pill.h"

#include <QLabel>

namespace nuvra::lab::catalog {

QLabel* labCatalogPill(const QString& text, const QColor& colour, QWidget* parent) {
    auto* pill = new QLabel(text, parent);
    pill->setTextFormat(Qt::PlainText);
    QColor fill = colour;
    fill.setAlphaF(0.12);
    pill->setStyleSheet(QStringLiteral("QLabel{color:%1;background:%2;border-radius:10px;padding:3px 10px;font-weight:700;}")
                            .arg(colour.name(), fill.name(QColor::HexArgb)));
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

}  // namespace nuvra::lab::catalog
