#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QString>

namespace nuvra {

// A plain unit box of the org chart: name over code.
class OrgUnitCardItem : public QGraphicsItem {
public:
    struct Look {
        QColor fill, border, title, subtitle, highlight;
        QFont titleFont, subtitleFont;
    };

    OrgUnitCardItem(QString key, QString title, QString subtitle, const Look& look, bool highlighted, bool inactive);

    // The box that fits the texts of `look` (within a fixed minimum and maximum width).
    static QSizeF measure(const QString& title, const QString& subtitle, const Look& look);

    const QString& key() const { return key_; }
    void setSize(const QSizeF& size);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString key_;
    QString title_;
    QString subtitle_;
    Look look_;
    bool highlighted_;
    bool inactive_;
    QSizeF size_;
};

}  // namespace nuvra
