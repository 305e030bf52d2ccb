#include "platform/tasks/screens/task_detail/task_detail_label.h"

#include <QGuiApplication>

namespace nuvra {

QLabel* startAlignedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    const bool rtl = (parent ? parent->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    label->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft));
    return label;
}

}  // namespace nuvra
