/*
 * Answers a layout's size questions for one child from three caches: heights by width, the size
 * hint and the minimum hint. They are filled on demand and dropped together by forget, so no stale
 * hint outlives a stale height.
 */
#include "platform/tasks/screens/task_detail/task_detail_measured_row.h"

#include <QEvent>

namespace nuvra {

namespace {
// A column asks at a few widths at most; a resize drag must not grow the memory.
constexpr int kWidthsKept = 8;
}  // namespace

MeasuredRow::MeasuredRow(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    content_->setParent(this);
    QSizePolicy policy = content_->sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int MeasuredRow::heightForWidth(int width) const {
    const auto found = heights_.constFind(width);
    if (found != heights_.constEnd()) return *found;
    // A ninth distinct width empties the whole table before it is stored, so the count falls from
    // 8 to 1.
    if (heights_.size() >= kWidthsKept) heights_.clear();
    const int height = content_->hasHeightForWidth() ? content_->heightForWidth(width) : content_->sizeHint().height();
    heights_.insert(width, height);
    return height;
}

QSize MeasuredRow::sizeHint() const {
    if (!hint_) hint_ = content_->sizeHint();
    return *hint_;
}

QSize MeasuredRow::minimumSizeHint() const {
    if (!minimum_) minimum_ = content_->minimumSizeHint();
    return *minimum_;
}

void MeasuredRow::forget() {
    heights_.clear();
    hint_.reset();
    minimum_.reset();
}

bool MeasuredRow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:  // the content's hints changed
        forget();
        // Passes the change upwards, so the layout around this row asks again; without it the
        // parent would keep the old height.
        updateGeometry();
        break;
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange: forget(); break;
    default: break;
    }
    return QWidget::event(event);
}

void MeasuredRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    content_->setGeometry(rect());
}

}  // namespace nuvra
