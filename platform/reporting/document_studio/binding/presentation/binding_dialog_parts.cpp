#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"

#include <QDialog>
#include <QLabel>
#include <QScrollArea>

namespace nuvra::reporting {

QLabel* makeSectionHeading(const QString& text) {
    QLabel* label = design::makePlainLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

design::NuvraButton* makeDialogCloseButton(QDialog* dialog, const QString& tooltip, const QString& objectName) {
    auto* close = new design::NuvraButton({.onPressed = [dialog] { dialog->reject(); },
                                           .variant = design::NuvraButtonVariant::text,
                                           .icon = QStringLiteral("close"),
                                           .tooltip = tooltip,
                                           .isIconOnly = true});
    close->setObjectName(objectName);
    return close;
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

QScrollArea* makePlainScroll(QWidget* content) {
    auto* scroll = design::makeFlatScrollArea();
    if (content) scroll->setWidget(content);
    return scroll;
}

void setDialogActions(design::NuvraButton* cancel, design::NuvraButton* confirm, bool busy, std::function<void()> onCancel,
                      std::function<void()> onConfirm) {
    design::NuvraButtonParams cancelParams = cancel->params();
    cancelParams.onPressed = busy ? std::function<void()>() : std::move(onCancel);
    cancel->setParams(std::move(cancelParams));
    design::NuvraButtonParams confirmParams = confirm->params();
    confirmParams.isLoading = busy;
    confirmParams.onPressed = busy ? std::function<void()>() : std::move(onConfirm);
    confirm->setParams(std::move(confirmParams));
}

QString savedQueryName(const StatisticalSavedQuerySource& source, const QString& language) {
    for (const QString& code : {language, QStringLiteral("en")}) {
        const QString name = source.name.value(code).trimmed();
        if (!name.isEmpty()) return name;
    }
    return source.code;
}

}  // namespace nuvra::reporting
