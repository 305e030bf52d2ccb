/*
 * Answers height-for-width questions from a four-slot memory that is emptied as soon as the
 * label's shape differs from the one the answers were made for.
 */
#include "platform/design_system/support/remembered_height_label.h"

#include <algorithm>

namespace nuvra::design {

RememberedHeightLabel::Shape RememberedHeightLabel::shape() const {
    return Shape{text(), font(), contentsMargins(), margin(), indent(), frameWidth(), alignment(), textFormat(), wordWrap()};
}

int RememberedHeightLabel::heightForWidth(int width) const {
    // Shape does not cover the pixmap, so a label showing one is not remembered.
    if (!pixmap().isNull()) return QLabel::heightForWidth(width);
    Shape now = shape();
    if (!(now == remembered_)) {
        remembered_ = std::move(now);
        answers_.fill(Answer{});
        next_ = 0;
    }
    const auto known = std::find_if(answers_.begin(), answers_.end(), [width](const Answer& a) { return a.width == width; });
    // Empty slots hold width -1, so a question for -1 finds one; the height check keeps it from
    // counting as an answer.
    if (known != answers_.end() && known->height >= 0) return known->height;
    const int height = QLabel::heightForWidth(width);
    answers_[next_] = Answer{width, height};
    // A fifth width overwrites the oldest slot.
    next_ = (next_ + 1) % answers_.size();
    return height;
}

}  // namespace nuvra::design
