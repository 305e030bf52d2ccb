#include "platform/support/presentation/admin_desk_widgets.h"

#include <QLabel>

namespace nuvra::admin_desk {

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, bool wrap) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setText(text);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QLabel* heading(QWidget* parent, const QString& text, int pixelSize) {
    QLabel* label = plainLabel(parent, {}, text);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QLabel* tintedChip(QWidget* parent, const QString& name, const QString& text, const QColor& color) {
    QLabel* chip = plainLabel(parent, name, text, false);
    QColor fill = color;
    fill.setAlpha(36);
    chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 11px; padding: 3px 10px; }")
                            .arg(color.name(), fill.name(QColor::HexArgb)));
    return chip;
}

}  // namespace nuvra::admin_desk
