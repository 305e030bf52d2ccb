/*
 * Chains two design-system helpers on a new child label: plain-text mode first, then alignment
 * worked out with the parent.
 */
#include "platform/tasks/screens/task_detail/task_detail_label.h"

#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

namespace nuvra {

QLabel* startAlignedLabel(const QString& text, QWidget* parent) {
    auto* label = design::plainText(new QLabel(text, parent));
    design::alignToStartEdge(label, parent);
    return label;
}

}  // namespace nuvra
