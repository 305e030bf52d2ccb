#pragma once

#include "platform/design_system/components/files/image_reference.h"
#include "platform/design_system/design_forward.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra::facilities {

struct BrandingImage {
    std::optional<QString> url;
    std::optional<QByteArray> bytes;
    bool uploading = false;
};

struct FacilityBrandingCallbacks {
    std::function<void(const design::NuvraPickedImageData&)> onLogoPicked, onFaviconPicked;
    std::function<void()> onLogoRemoved, onFaviconRemoved, onSave;
};

// The logo and the favicon of a facility with their save button. A picked
// image reaches the facility only when a save button is pressed.
class FacilityBrandingTab : public QWidget {
    Q_OBJECT
public:
    explicit FacilityBrandingTab(FacilityBrandingCallbacks callbacks, QWidget* parent = nullptr);

    void setImages(const BrandingImage& logo, const BrandingImage& favicon);
    void setSaving(bool saving);

    design::NuvraImageUploadCard* logoCard() const { return logo_; }
    design::NuvraImageUploadCard* faviconCard() const { return favicon_; }
    design::NuvraButton* saveButton() const { return save_; }

private:
    FacilityBrandingCallbacks callbacks_;
    design::NuvraImageUploadCard* logo_;
    design::NuvraImageUploadCard* favicon_;
    design::NuvraButton* save_;
};

}  // namespace nuvra::facilities
