#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace nuvra {

// A small outlined label of a notification: its category or its priority.
class NotificationChip : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor text, fill, outline;
        QFont font;
    };

    explicit NotificationChip(QWidget* parent = nullptr);

    void setChip(const QString& text, const Look& look);
    QString text() const { return text_; }
    const Look& look() const { return look_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Look look_;
};

}  // namespace nuvra
