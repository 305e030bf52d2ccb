/*
 * Builds a raised card with two image upload cards and a save button, and acts as a view without
 * image state of its own. Images and progress come in through setImages and setSaving, which
 * assemble complete parameter sets for the child widgets. User actions go out through the
 * callbacks stored at construction, so the owner keeps the images and calls the setters again
 * after a change.
 */
#include "modules/facilities/presentation/facility_branding_tab.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"
#include "platform/design_system/support/label_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

// Callbacks and extensions arrive by value and are moved on. The caller's callbacks_ members are
// copied at the call, so they stay intact for the next setImages.
NuvraImageUploadCardParams cardParams(const QString& title, const BrandingImage& image, QStringList extensions,
                                      const QString& hint, std::function<void(const NuvraPickedImageData&)> onPicked,
                                      std::function<void()> onRemove) {
    NuvraImageUploadCardParams params;
    params.title = title;
    params.imageUrl = image.url;
    params.imageBytes = image.bytes;
    params.allowedExtensions = std::move(extensions);
    params.recommendedSize = hint;
    params.onImagePicked = std::move(onPicked);
    params.onRemove = std::move(onRemove);
    params.isUploading = image.uploading;
    return params;
}

}  // namespace

// callbacks_ is filled in the initializer list because setImages and setSaving, called further
// down in this body, already read it.
FacilityBrandingTab::FacilityBrandingTab(FacilityBrandingCallbacks callbacks, QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* title = design::makePlainLabel(facTr(QStringLiteral("tabVisualIdentity"), QStringLiteral("الهوية البصرية والأصول")));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto* description = new QLabel(facTr(QStringLiteral("msgVisualIdentityDesc"),
                                         QStringLiteral("إدارة الأصول البصرية الرسمية، الشعار والأيقونة مع معاينة مباشرة.")));
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    column->addWidget(description);
    // Created with empty parameters just to take its place in the layout; title, file types and
    // callbacks follow from setImages, which keeps them in one place.
    logo_ = new NuvraImageUploadCard(NuvraImageUploadCardParams{});
    logo_->setObjectName(QStringLiteral("facilityLogoCard"));
    column->addWidget(logo_);
    favicon_ = new NuvraImageUploadCard(NuvraImageUploadCardParams{});
    favicon_->setObjectName(QStringLiteral("facilityFaviconCard"));
    column->addWidget(favicon_);
    save_ = new NuvraButton;
    save_->setObjectName(QStringLiteral("btnSaveBranding"));
    column->addWidget(save_, 0, Qt::AlignTrailing);
    column->addStretch();
    // Two default images give both cards their titles and callbacks with no url, no bytes and no
    // upload running. This must come after both cards exist, as setSaving must come after save_
    // does.
    setImages({}, {});
    setSaving(false);
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new NuvraCard(body, card));
}

// Both images are needed on each call, even if one changed: passing {} for the favicon while
// updating the logo hands the favicon card neither url nor bytes.
void FacilityBrandingTab::setImages(const BrandingImage& logo, const BrandingImage& favicon) {
    // The size text is a recommendation for the user; nothing here measures the picked image.
    logo_->setParams(cardParams(facTr(QStringLiteral("lblOfficialLogo"), QStringLiteral("شعار المنشأة الرسمي")), logo,
                                {"png", "svg", "jpg", "jpeg", "webp"}, QStringLiteral("512x512 PNG / SVG / WEBP"),
                                callbacks_.onLogoPicked, callbacks_.onLogoRemoved));
    // Takes ico, which the logo does not, and leaves out jpg, jpeg and webp.
    favicon_->setParams(cardParams(facTr(QStringLiteral("lblFavicon"), QStringLiteral("أيقونة المتصفح (Favicon)")), favicon,
                                   {"ico", "png", "svg"}, QStringLiteral("32x32 ICO / PNG"), callbacks_.onFaviconPicked,
                                   callbacks_.onFaviconRemoved));
}

// Builds the parameters from scratch, so label, icon and handler are filled in again each time;
// between the two states just isLoading differs.
void FacilityBrandingTab::setSaving(bool saving) {
    NuvraButtonParams params;
    params.label = facTr(QStringLiteral("btnSaveBranding"), QStringLiteral("حفظ الهوية البصرية"));
    params.icon = QStringLiteral("save");
    params.isLoading = saving;
    params.onPressed = callbacks_.onSave;
    save_->setParams(params);
}

}  // namespace nuvra::facilities
