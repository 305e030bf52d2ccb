#pragma once

#include "platform/design_system/components/files/image_reference.h"
#include "platform/design_system/components/files/nuvra_image_preview.h"

#include <QCoro/QCoroTask>

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QVariantAnimation;
class QLabel;

namespace nuvra::design {

class GlyphButton;
class NuvraButton;
class NuvraStatusBadge;
class ImageThumbnail;

struct NuvraImageUploadCardParams {
    QString title;
    std::optional<QString> imageUrl;
    std::optional<QByteArray> imageBytes;
    QStringList allowedExtensions;
    QString recommendedSize;
    std::function<void(const NuvraPickedImageData&)> onImagePicked;
    std::function<void()> onRemove;
    bool isUploading = false;
};

struct NuvraImagePreviewOptions {
    QByteArray bytes;
    ImageFit fit = ImageFit::cover;
};

// One branding image of a record: thumbnail, title, uploaded badge, the
// recommended size and the picked file's name, with pick and remove. The
// owner stores the picked image and passes its address back.
class NuvraImageUploadCard : public QWidget {
    Q_OBJECT
public:
    explicit NuvraImageUploadCard(NuvraImageUploadCardParams params, QWidget* parent = nullptr);

    void setParams(NuvraImageUploadCardParams params);
    const NuvraImageUploadCardParams& params() const { return params_; }

    bool hasImage() const;
    bool isCompact() const { return compact_; }
    std::optional<QString> pickedFileName() const { return pickedName_; }
    NuvraButton* mainButton() const { return main_; }
    GlyphButton* removeButton() const { return remove_; }
    ImageThumbnail* thumbnail() const { return thumbnail_; }

    // The main button's flow, through PlatformFileEnvironment's dialogs.
    QCoro::Task<> pickImage();
    void removeImage();

    // Stores the image as a branding attachment; its download address, or
    // none on any failure.
    static QCoro::Task<std::optional<QString>> uploadBrandingAsset(NuvraPickedImageData image);
    // resolveImageReference against NuvraAppConfig::apiBaseUrl().
    static QString resolveFullUrl(const QString& reference);
    static NuvraImagePreview* buildImagePreview(QWidget* placeholder, const std::optional<QString>& reference,
                                                const NuvraImagePreviewOptions& options = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void restyle();
    void arrange();

    NuvraImageUploadCardParams params_;
    std::optional<QByteArray> pickedBytes_;
    std::optional<QString> pickedName_;
    bool compact_ = false;
    QGridLayout* grid_;
    ImageThumbnail* thumbnail_;
    QLabel* title_;
    NuvraStatusBadge* badge_;
    QLabel* caption_;
    QLabel* fileName_;
    GlyphButton* remove_;
    NuvraButton* main_;
    QWidget* actions_;
    QColor fill_, border_;
    double radius_ = 8;
};

// The card's 72 x 72 thumbnail.
class ImageThumbnail : public QWidget {
    Q_OBJECT
public:
    enum class Content { picked, brokenPicked, loaded, brokenAddress, loading, empty };

    explicit ImageThumbnail(QWidget* parent = nullptr);
    void showPicked(const QByteArray& bytes);
    void showAddress(const QString& address);
    void showEmpty();
    void setUploading(bool uploading);

    Content content() const { return content_; }
    bool uploading() const { return uploading_; }

signals:
    void settled();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Content content_ = Content::empty;
    QImage image_;
    QString address_;
    bool uploading_ = false;
    double phase_ = 0;
    QVariantAnimation* spin_ = nullptr;
};

}  // namespace nuvra::design
