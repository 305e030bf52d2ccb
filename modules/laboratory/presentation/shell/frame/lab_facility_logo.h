#pragma once

#include <QImage>
#include <QString>
#include <QToolButton>
#include <QUrl>

#include <optional>

namespace nuvra::lab {

// Where the sidebar's facility logo comes from; neither: the placeholder.
struct LabLogoSource {
    std::optional<QImage> image;
    std::optional<QUrl> address;
};

// The Base64 text first (a data-URL header dropped), then the address: a
// data:image address decoded, one beginning with "/" put on `apiBase`.
LabLogoSource labLogoSource(const std::optional<QString>& base64, const std::optional<QString>& url, const QString& apiBase);

// The 36 by 36 tile of the sidebar header; loads an address through the
// shared image loader and keeps the placeholder when that fails.
class LabFacilityLogo final : public QToolButton {
public:
    static constexpr int kSize = 36;

    LabFacilityLogo(const std::optional<QString>& base64, const std::optional<QString>& url, QWidget* parent = nullptr);
    bool showsImage() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showImage(QImage image);

    QImage image_;
};

}  // namespace nuvra::lab
