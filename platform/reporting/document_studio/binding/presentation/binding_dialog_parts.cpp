#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"

#include <QLabel>
#include <QLayout>

namespace nuvra::reporting {

QLabel* makeSectionHeading(const QString& text) {
    QLabel* label = design::makePlainLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* makeMutedText(const QString& text) {
    QLabel* label = design::makePlainLabel(text);
    label->setWordWrap(true);
    QFont font = label->font();
    design::scaleFontSize(font, 0.9);
    design::applyLabelStyle(label, font, design::controlThemeFor(nullptr).textSecondary);
    return label;
}

QLabel* makeErrorText() {
    QLabel* label = design::makePlainLabel(QString());
    label->setWordWrap(true);
    design::applyLabelStyle(label, label->font(), design::controlThemeFor(nullptr).error);
    label->hide();
    return label;
}

void clearRows(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

QString savedQueryName(const StatisticalSavedQuerySource& source, const QString& language) {
    for (const QString& code : {language, QStringLiteral("en")}) {
        const QString name = source.name.value(code).trimmed();
        if (!name.isEmpty()) return name;
    }
    return source.code;
}

}  // namespace nuvra::reporting
