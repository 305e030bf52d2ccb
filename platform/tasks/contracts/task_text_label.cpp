/*
 * Creates the text labels of task forms; the error banner is built on the plain label, so messages
 * wrap and are never read as markup.
 */
#include "platform/tasks/contracts/task_text_label.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

namespace nuvra {

QLabel* taskTextLabel(const QString& text, QWidget* parent) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    design::alignToStartEdge(label, parent);
    return label;
}

QLabel* taskErrorBanner(const QString& objectName, QWidget* parent) {
    QLabel* banner = taskTextLabel(QString(), parent);
    banner->setObjectName(objectName);
    banner->setStyleSheet(QStringLiteral("background: #F9DEDC; color: #410E0B; padding: 8px; border-radius: 6px;"));
    // Starts empty and hidden; the form sets the text and shows it.
    banner->hide();
    return banner;
}

}  // namespace nuvra
