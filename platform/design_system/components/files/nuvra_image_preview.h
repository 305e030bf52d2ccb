#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace nuvra::design {

enum class ImageFit { cover, contain };

// An image from bytes or an address, with the owner's placeholder shown
// while there is none and whenever it cannot be drawn or loaded.
class NuvraImagePreview : public QWidget {
    Q_OBJECT
public:
    NuvraImagePreview(QWidget* placeholder, ImageFit fit, QWidget* parent = nullptr);

    void showBytes(const QByteArray& bytes);
    // Loads through ImageLoader::shared().
    void load(const QString& address);

    bool showsImage() const { return image_.has_value(); }
    QString address() const { return address_; }
    QWidget* placeholder() const { return placeholder_; }

signals:
    void settled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setImage(std::optional<QImage> image);

    QWidget* placeholder_;
    ImageFit fit_;
    std::optional<QImage> image_;
    QString address_;
};

}  // namespace nuvra::design
