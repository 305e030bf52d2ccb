#include "platform/tasks/screens/task_detail/task_detail_label.h"

#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/contracts/task_text_label.h"

namespace nuvra {

QLabel* startAlignedLabel(const QString& text, QWidget* parent) {
    auto* label = design::plainText(new QLabel(text, parent));
    label->setAlignment(taskStartAlignment(parent));
    return label;
}

}  // namespace nuvra
