#pragma once

#include "platform/design_system/support/keyed_rows.h"

#include <QPointer>
#include <QScrollArea>

#include <memory>

namespace nuvra::attendance {

// A vertical page that gives its content the height its width needs, so
// wrapping rows and cards are never squeezed to the viewport's height.
class ContentScrollArea : public QScrollArea {
public:
    explicit ContentScrollArea(QWidget* parent = nullptr);

    // Replaces the content (the old one is deleted later), keeping the scroll position.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // Shows these rows in a list the area keeps (16 px margins): a row is
    // built again only when its look changes. setContent ends the list.
    void showRows(const QList<design::KeyedRows::Row>& rows);
    // A row of the shown list; null when the list does not show it.
    QWidget* row(const QString& key) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QPointer<QWidget> content_;
    QPointer<QWidget> list_;
    std::unique_ptr<design::KeyedRows> rows_;
};

}  // namespace nuvra::attendance
