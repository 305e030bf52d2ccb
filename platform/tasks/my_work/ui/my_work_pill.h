#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace nuvra {

// A compact label with fully rounded ends: an optional icon, then one line
// of text cut with an ellipsis when the room is short.
class MyWorkPill : public QWidget {
public:
    MyWorkPill(QString text, QColor background, QColor foreground, QString icon = {}, QString key = {},
               QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    const QString& icon() const { return icon_; }
    const QColor& background() const { return background_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor background_;
    QColor foreground_;
    QString icon_;
};

}  // namespace nuvra
