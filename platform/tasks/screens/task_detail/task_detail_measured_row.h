#pragma once

#include <QHash>
#include <QSize>
#include <QWidget>

#include <optional>

namespace nuvra {

// A row holding one content widget and remembering its heights per width.
// A long column asks every row for its height on each change; measuring
// wrapped text again for rows that did not change is what made it slow.
// The heights are forgotten when the content asks for a new layout or its
// font, style or direction changes.
class MeasuredRow : public QWidget {
    Q_OBJECT
public:
    explicit MeasuredRow(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Widths measured since the row was made or last forgot them.
    int measuredWidths() const { return int(heights_.size()); }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void forget();

    QWidget* content_;
    mutable QHash<int, int> heights_;
    mutable std::optional<QSize> hint_;
    mutable std::optional<QSize> minimum_;
};

}  // namespace nuvra
