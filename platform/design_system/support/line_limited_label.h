#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace nuvra::design {

// `text` as it wraps at `width` in `font`, over at most `maxLines` lines (all
// of them without a limit); the last allowed line takes the rest, cut with an
// ellipsis. Words longer than a line break anywhere.
QStringList limitedLines(const QString& text, const QFont& font, qreal width, std::optional<int> maxLines,
                         Qt::LayoutDirection direction);

// Plain text wrapped over at most `maxLines` lines, the last cut with an
// ellipsis; without a limit the text wraps fully.
class LineLimitedLabel : public QWidget {
public:
    explicit LineLimitedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setMaxLines(std::optional<int> lines);
    void setColor(const QColor& color);
    // Where each line stands across the width (start by default).
    void setHorizontalAlignment(Qt::Alignment alignment);

    // The lines drawn at `width` (the last one elided when cut).
    QStringList shownLines(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    std::optional<int> maxLines_;
    QColor color_ = Qt::black;
    Qt::Alignment horizontal_ = Qt::AlignLeft;
};

}  // namespace nuvra::design
