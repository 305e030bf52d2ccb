#pragma once

#include <QPointer>
#include <QScrollArea>

namespace nuvra::attendance {

// A vertical page that gives its content the height its width needs, so
// wrapping rows and cards are never squeezed to the viewport's height.
class ContentScrollArea : public QScrollArea {
public:
    explicit ContentScrollArea(QWidget* parent = nullptr);

    // Replaces the content (the old one is deleted later), keeping the scroll position.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QPointer<QWidget> content_;
};

}  // namespace nuvra::attendance
