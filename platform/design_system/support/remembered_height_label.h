#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <array>

namespace nuvra::design {

// A QLabel that remembers its height for the last few widths it was asked
// about while nothing that shapes its text changed. A word-wrapped QLabel
// lays its text out again on every such question, and layouts ask for the
// same widths many times while a screen is built and shown.
class RememberedHeightLabel : public QLabel {
public:
    explicit RememberedHeightLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    explicit RememberedHeightLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

    int heightForWidth(int width) const override;

private:
    // Everything QLabel's own answer depends on.
    struct Shape {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = -1;
        int frame = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool wordWrap = false;
        bool operator==(const Shape&) const = default;
    };
    struct Answer {
        int width = -1;
        int height = -1;
    };

    Shape shape() const;

    mutable Shape remembered_;
    mutable std::array<Answer, 4> answers_{};
    mutable std::size_t next_ = 0;
};

}  // namespace nuvra::design
