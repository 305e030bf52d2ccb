/*
 * Draws a card for choosing, replacing and removing one image, with a thumbnail that shows picked
 * bytes, a loaded address or an icon. New params, a pick, a removal, a restyle and a resize all
 * end in refresh(), which rewrites the child widgets from params_, pickedBytes_ and pickedName_.
 * Picked data goes to the owner through onImagePicked, and the owner reports progress back through
 * isUploading, which locks the remove button and starts the spinner. The upload coroutine and the
 * preview builder at the end work from their arguments and leave the card's state alone.
 */
#include "platform/design_system/components/files/nuvra_image_upload_card.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/spinner_painter.h"
#include "platform/external/platform_file_environment.h"
#include "platform/external/state_error.h"
#include "platform/network/platform_api_client.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra::design {

namespace {

// Compared with the width inside the card's margins, not the full width. With margins of 16 on
// each side, a card 551 wide has 519 left and is compact, while one 552 wide has 520 and is not.
constexpr int kCompactBelow = 520;

// Takes its arguments by value so they live in the coroutine frame across the suspension; the
// QPointer tells whether the thumbnail is still there when the image arrives.
QCoro::Task<> loadThumbnail(QPointer<ImageThumbnail> thumbnail, QString address,
                            std::function<void(ImageThumbnail*, std::optional<QImage>)> done) {
    auto loading = ImageLoader::shared().load(QUrl(address));
    std::optional<QImage> image = co_await std::move(loading);
    if (thumbnail) done(thumbnail, std::move(image));
}

}  // namespace

ImageThumbnail::ImageThumbnail(QWidget* parent) : QWidget(parent) {
    setFixedSize(72, 72);
    spin_ = makeSpinnerAnimation(this, [this](double phase) {
        phase_ = phase;
        update();
    });
}

void ImageThumbnail::showPicked(const QByteArray& bytes) {
    image_ = QImage::fromData(bytes);
    // Clearing the address also makes a load still under way fail its address comparison, so it
    // cannot replace the picked image later.
    address_.clear();
    content_ = image_.isNull() ? Content::brokenPicked : Content::picked;
    update();
}

void ImageThumbnail::showAddress(const QString& address) {
    // The card calls this on every refresh, including each resize, so an address already loaded or
    // loading is left alone. A broken one is skipped as well, which keeps a failed load from being
    // repeated on each refresh. After showPicked() or showEmpty() the stored address is empty, so
    // the same address loads again.
    if (address == address_ &&
        (content_ == Content::loaded || content_ == Content::loading || content_ == Content::brokenAddress)) {
        return;
    }
    address_ = address;
    content_ = Content::loading;
    image_ = QImage();
    update();
    // Address and loading state are set before the coroutine starts, so a result that arrives
    // without suspending is not overwritten by them.
    fireAndForget(loadThumbnail(this, address,
                                [address](ImageThumbnail* self, std::optional<QImage> image) {
                                    if (self->address_ != address) return;  // a newer address took over
                                    const bool ok = image && !image->isNull();
                                    self->image_ = ok ? *image : QImage();
                                    self->content_ = ok ? Content::loaded : Content::brokenAddress;
                                    self->update();
                                    emit self->settled();
                                }),
                  QStringLiteral("image card thumbnail"));
}

void ImageThumbnail::showEmpty() {
    image_ = QImage();
    address_.clear();
    content_ = Content::empty;
    update();
}

void ImageThumbnail::setUploading(bool uploading) {
    uploading_ = uploading;
    // With reduced animations the timer stays off, but uploading_ still makes paintEvent() draw
    // the dark veil and a spinner that stands still at the last phase.
    if (uploading && !controlThemeFor(this).reduceAnimations) {
        spin_->start();
    } else {
        spin_->stop();
    }
    update();
}

void ImageThumbnail::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel outline on whole pixels: in the 72-pixel widget the
    // box runs from 0.5 to 71.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    clip.addRoundedRect(box, theme.radius.sm, theme.radius.sm);
    p.setClipPath(clip);
    p.fillPath(clip, withOpacity(theme.surfaceContainerHighest.value_or(theme.surface), 0.5));
    const QColor variant = theme.onSurfaceVariant.value_or(theme.onSurface);
    auto centred = [&](double size) { return QRectF((width() - size) / 2, (height() - size) / 2, size, size); };
    switch (content_) {
    case Content::picked:
    case Content::loaded: {
        QSizeF size = image_.size();
        // Fits the whole image inside the box. A 200x100 image becomes 71x35.5 and is drawn from x
        // = 0.5, y = 18.25.
        size.scale(box.size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), image_);
        break;
    }
    case Content::brokenPicked: paintIcon(p, centred(28), QStringLiteral("broken_image_outlined"), theme.error); break;
    case Content::brokenAddress: paintIcon(p, centred(28), QStringLiteral("broken_image_outlined"), variant); break;
    case Content::loading: break;
    case Content::empty: paintIcon(p, centred(32), QStringLiteral("image_outlined"), withOpacity(theme.primary, 0.7)); break;
    }
    if (uploading_) {
        // Painted over the content and still under the rounded clip, so the veil follows the
        // corners. The alpha is 114, as 114.75 is truncated.
        p.fillRect(rect(), QColor(0, 0, 0, int(255 * 0.45)));
        paintSpinner(p, centred(24), Qt::white, 2, phase_);
    }
    // The clip follows the same path as the outline and would cut off the outer half of the pen,
    // so it is lifted first.
    p.setClipping(false);
    p.setPen(QPen(withOpacity(theme.outlineVariant, 0.4), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, theme.radius.sm, theme.radius.sm);
}

// pickedBytes_ is read from params_ because the argument has been moved from by then; this needs
// params_ to be declared ahead of pickedBytes_ in the class.
NuvraImageUploadCard::NuvraImageUploadCard(NuvraImageUploadCardParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), pickedBytes_(params_.imageBytes) {
    grid_ = new QGridLayout(this);
    thumbnail_ = new ImageThumbnail(this);

    auto* info = new QWidget(this);
    auto* column = design::flushColumn(info, 0);
    auto* titleRow = new QHBoxLayout;
    title_ = makePlainLabel(QString(), info);
    title_->setObjectName(QStringLiteral("image_card_title"));
    badge_ = new NuvraStatusBadge(QStringLiteral("ACTIVE"), QString(), info);
    titleRow->addWidget(title_);
    titleRow->addWidget(badge_);
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    column->addSpacing(4);
    caption_ = makePlainLabel(QString(), info);
    caption_->setObjectName(QStringLiteral("image_card_caption"));
    column->addWidget(caption_);
    column->addSpacing(2);
    fileName_ = makePlainLabel(QString(), info);
    fileName_->setObjectName(QStringLiteral("image_card_file_name"));
    column->addWidget(fileName_);
    info->setObjectName(QStringLiteral("image_card_info"));

    actions_ = new QWidget(this);
    auto* actionRow = design::flushRow(actions_);
    QPointer<NuvraImageUploadCard> self(this);
    GlyphButtonParams removeParams;
    // This handler is set only here. refresh() reads the button's params back and changes just the
    // look, so the handler survives.
    removeParams.onPressed = [self] {
        if (self) self->removeImage();
    };
    remove_ = new GlyphButton(removeParams, actions_);
    remove_->setObjectName(QStringLiteral("image_card_remove"));
    main_ = new NuvraButton({}, actions_);
    main_->setObjectName(QStringLiteral("image_card_main"));
    actionRow->addWidget(remove_);
    actionRow->addWidget(main_);

    grid_->addWidget(thumbnail_, 0, 0, Qt::AlignTop);
    grid_->addWidget(info, 0, 1);
    watchRestyle(this, [this] { restyle(); });
    // restyle() runs once all child widgets exist, since it and refresh() touch each of them. It
    // also sets the grid margins that arrange() subtracts, so it has to come first.
    restyle();
    arrange();
}

// The new bytes are compared with the previously passed ones, not with the picked ones. If the
// user picked a file while the owner passes no bytes, a later call that only sets isUploading
// compares empty with empty and keeps the pick. Going from some bytes to none does clear it. The
// comparison must happen before params_ is overwritten.
void NuvraImageUploadCard::setParams(NuvraImageUploadCardParams params) {
    // Bytes the owner passes anew replace the picked ones; the picked name stays.
    if (params.imageBytes != params_.imageBytes) pickedBytes_ = params.imageBytes;
    params_ = std::move(params);
    refresh();
}

bool NuvraImageUploadCard::hasImage() const {
    // Bytes that are present but empty count as no image, and the decision falls through to the
    // address.
    if (pickedBytes_ && !pickedBytes_->isEmpty()) return true;
    const QString url = params_.imageUrl.value_or(QString());
    return !url.isEmpty() && !isPlaceholderImageReference(url);
}

void NuvraImageUploadCard::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    fill_ = theme.surfaceContainer.value_or(theme.surface);
    border_ = withOpacity(theme.outlineVariant, 0.6);
    radius_ = theme.radius.md;
    const int md = int(theme.spacing.md);
    grid_->setContentsMargins(md, md, md, md);
    grid_->setHorizontalSpacing(md);
    grid_->setVerticalSpacing(int(theme.spacing.sm));
    static_cast<QHBoxLayout*>(actions_->layout())->setSpacing(int(theme.spacing.xs));
    applyLabelStyle(title_, themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
    applyLabelStyle(caption_, themeFont(theme, theme.type.bodySmall), theme.onSurfaceVariant.value_or(theme.subtle));
    applyLabelStyle(fileName_, themeFont(theme, theme.type.labelSmall, 500), theme.primary);
    for (QLabel* label : {title_, caption_, fileName_}) alignToStartEdge(label, this);
    refresh();
}

// Safe to repeat in any order with the other setters, since it derives everything from the stored
// state and adds nothing to it.
void NuvraImageUploadCard::refresh() {
    const ControlTheme theme = controlThemeFor(this);
    const bool image = hasImage();
    title_->setText(params_.title);
    title_->setToolTip(params_.title);
    badge_->setStatus(QStringLiteral("ACTIVE"), builtInText(this, QStringLiteral("محملة"), QStringLiteral("Uploaded")));
    badge_->setVisible(image);
    caption_->setText(builtInText(this, QStringLiteral("الأبعاد الموصى بها: "), QStringLiteral("Recommended: ")) +
                      params_.recommendedSize);
    fileName_->setVisible(pickedName_.has_value());
    if (pickedName_) fileName_->setText(*pickedName_);

    // Picked bytes win over the address, so a fresh pick is visible at once even while params_
    // still names the earlier image.
    if (pickedBytes_ && !pickedBytes_->isEmpty()) {
        thumbnail_->showPicked(*pickedBytes_);
    } else if (const QString url = params_.imageUrl.value_or(QString());
               !url.isEmpty() && !url.contains(QLatin1String("example.com"))) {
        thumbnail_->showAddress(resolveFullUrl(url));
    } else {
        thumbnail_->showEmpty();
    }
    thumbnail_->setUploading(params_.isUploading);

    GlyphButtonParams removeParams = remove_->params();
    removeParams.icon = QStringLiteral("delete_outline_rounded");
    removeParams.iconSize = 20;
    removeParams.minimumSize = QSize(36, 36);
    removeParams.color = theme.error;
    removeParams.tooltip = builtInText(this, QStringLiteral("حذف الصورة"), QStringLiteral("Remove Image"));
    remove_->setParams(removeParams);
    remove_->setEnabled(!params_.isUploading);
    remove_->setVisible(image);

    QPointer<NuvraImageUploadCard> self(this);
    NuvraButtonParams mainParams;
    mainParams.variant = image ? NuvraButtonVariant::secondary : NuvraButtonVariant::primary;
    mainParams.icon = image ? QStringLiteral("edit_outlined") : QStringLiteral("upload_file_rounded");
    mainParams.label = image ? builtInText(this, QStringLiteral("تغيير"), QStringLiteral("Change"))
                             : builtInText(this, QStringLiteral("رفع صورة"), QStringLiteral("Upload"));
    mainParams.isLoading = params_.isUploading;
    // Rebuilt on every refresh, unlike the remove handler. The guarded pointer covers a press that
    // is delivered after the card is gone.
    mainParams.onPressed = [self] {
        if (self) fireAndForget(self->pickImage(), QStringLiteral("branding image pick"));
    };
    main_->setParams(mainParams);
    update();
}

void NuvraImageUploadCard::arrange() {
    const int available = width() - grid_->contentsMargins().left() - grid_->contentsMargins().right();
    const bool compact = available < kCompactBelow;
    // Nothing to do when the mode is unchanged, unless the actions are not in the grid yet; that
    // second test forces the first placement from the constructor whatever compact_ holds.
    if (compact == compact_ && grid_->indexOf(actions_) >= 0) return;
    compact_ = compact;
    // Only takes the widget out of the layout; it stays a child of the card and is placed again
    // right below.
    grid_->removeWidget(actions_);
    if (compact_) {
        // Compact mode puts the buttons in a second row across both columns, while wide mode gives
        // them a third column beside the text.
        grid_->addWidget(actions_, 1, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        grid_->addWidget(actions_, 0, 2, Qt::AlignVCenter);
    }
    grid_->setColumnStretch(1, 1);
}

void NuvraImageUploadCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
    refresh();
}

void NuvraImageUploadCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border_, 1));
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

// Opens the file dialog, keeps the first file as the local pick and then tells the owner. The card
// may be destroyed while the dialog is open, so everything after the co_await goes through self,
// and the failure prefix is built beforehand because it needs this.
QCoro::Task<> NuvraImageUploadCard::pickImage() {
    if (params_.isUploading) co_return;
    QPointer<NuvraImageUploadCard> self(this);
    const QString failurePrefix =
        builtInText(this, QStringLiteral("تعذر اختيار الصورة: "), QStringLiteral("Failed to pick image: "));
    try {
        std::shared_ptr<FileDialogService> dialogs = PlatformFileEnvironment::current().saveDialog;
        // Thrown inside the try block, so a platform without a dialog reports through the same
        // snack bar as a failing dialog.
        if (!dialogs) throw StateError(QStringLiteral("No file dialog on this platform."));
        OpenFilesRequest request;
        request.extensions = params_.allowedExtensions;
        auto opening = dialogs->openFiles(request);
        const std::vector<PickedFile> files = co_await std::move(opening);
        // A cancelled dialog, an empty file or a destroyed card ends quietly and leaves the former
        // image in place.
        if (files.empty() || files.front().bytes.isEmpty() || !self) co_return;
        const NuvraPickedImageData data = pickedImageData(files.front().name, files.front().bytes);
        self->pickedBytes_ = data.bytes;
        self->pickedName_ = data.fileName;
        self->refresh();
        // Called last, when the card already shows the pick, because the owner may answer with
        // setParams(). Nothing touches the card after it on the normal path.
        if (self->params_.onImagePicked) self->params_.onImagePicked(data);
    } catch (const std::exception& error) {
        if (self && self->isVisible()) {
            NuvraSnackBar::show(self, NuvraSnackBarType::error, failurePrefix + withoutAnyExceptionPrefix(errorText(error)));
        }
    }
}

// Drops only the local pick. params_ is untouched, so an image named by imageUrl stays visible
// until the owner passes new params, which is what onRemove gives it the chance to do.
void NuvraImageUploadCard::removeImage() {
    pickedBytes_.reset();
    pickedName_.reset();
    refresh();
    if (params_.onRemove) params_.onRemove();
}

// Yields the download address or nullopt. A status outside 200 to 299 and any exception both end
// as nullopt, so the caller learns that it failed but not why. The image is taken by value so it
// lives through the suspension.
QCoro::Task<std::optional<QString>> NuvraImageUploadCard::uploadBrandingAsset(NuvraPickedImageData image) {
    try {
        PlatformApiClient client;
        EndpointDescriptor endpoint;
        endpoint.path = QStringLiteral("/api/v1/files/attachments/");
        endpoint.method = HttpMethod::post;
        endpoint.requiresAuth = true;
        UploadArgs args;
        args.extraFields.set(QStringLiteral("category"), Json("branding"));
        auto uploading = client.uploadBytes<Json>(endpoint, image.bytes, QStringLiteral("file"), image.fileName, args);
        const ApiResponse<Json> answer = co_await std::move(uploading);
        if (answer.statusCode < 200 || answer.statusCode > 299) co_return std::nullopt;
        co_return uploadedDownloadUrl(answer.data);
    } catch (...) {
        co_return std::nullopt;
    }
}

QString NuvraImageUploadCard::resolveFullUrl(const QString& reference) {
    return resolveImageReference(reference, NuvraAppConfig::apiBaseUrl());
}

// The preview is returned without a parent, so the caller has to place or delete it, and it adopts
// the placeholder. For bytes, settled is emitted before this returns, too early for a caller to
// connect, so showsImage() is the way to ask. A placeholder plan starts nothing and emits no
// signal.
NuvraImagePreview* NuvraImageUploadCard::buildImagePreview(QWidget* placeholder, const std::optional<QString>& reference,
                                                           const NuvraImagePreviewOptions& options) {
    auto* preview = new NuvraImagePreview(placeholder, options.fit);
    const ImagePreviewSource source = planImagePreview(reference, options.bytes, NuvraAppConfig::apiBaseUrl());
    switch (source.kind) {
    case ImagePreviewSource::Kind::bytes: preview->showBytes(source.bytes); break;
    case ImagePreviewSource::Kind::address: preview->load(source.address); break;
    case ImagePreviewSource::Kind::placeholder: break;
    }
    return preview;
}

}  // namespace nuvra::design
