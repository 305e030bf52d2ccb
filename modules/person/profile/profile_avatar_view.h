#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra {

// A round avatar: the picture when one loads, else the initials.
class ProfileAvatarView : public QWidget {
    Q_OBJECT
public:
    explicit ProfileAvatarView(int radius, QWidget* parent = nullptr);

    void setInitials(const QString& initials);
    // Only http(s) and "data:image/" addresses load; others keep the initials.
    void setPictureUrl(const std::optional<QString>& url);

    bool showsPicture() const { return !picture_.isNull(); }
    const QString& initials() const { return initials_; }
    const QString& pictureUrl() const { return url_; }

    QSize sizeHint() const override { return {radius_ * 2, radius_ * 2}; }

signals:
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takePicture(const QImage& image);

    int radius_;
    QString initials_ = QStringLiteral("M");
    QString url_;
    QPixmap picture_;
    quint64 generation_ = 0;  // only the newest address's answer is shown
};

}  // namespace nuvra
