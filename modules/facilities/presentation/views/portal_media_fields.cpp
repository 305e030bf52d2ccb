/*
 * Builds the studio's image and location editors, whose widgets show the values found at
 * construction and write changes straight back to the portal content. Typing only writes, while
 * paste, removal, size and fit choices write and then call redraw, because parts such as the
 * preview and the size panel are decided once, during construction. Image edits go through writer
 * functions handed in with the parameters; location edits look up their block by key at every
 * write. An upload finishes later, and its link is dropped if the owning widget has gone by then.
 */
#include "modules/facilities/presentation/views/portal_media_fields.h"

#include "modules/facilities/presentation/views/portal_block_content.h"
#include "modules/facilities/presentation/views/portal_builder_context.h"
#include "modules/facilities/presentation/views/portal_image_upload.h"
#include "modules/facilities/presentation/views/portal_label.h"
#include "platform/common/async.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

const QString kEmptyClipboard = QStringLiteral("الحافظة فارغة");

QLabel* mediaIcon(const QString& icon, int size, const QColor& colour) {
    auto* label = new QLabel;
    label->setPixmap(design::iconPixmap(icon, size, colour));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

design::NuvraButton* mediaButton(const QString& objectName, const QString& label, const QString& icon,
                                 std::function<void()> onPressed, bool danger = false) {
    design::NuvraButtonParams params;
    params.label = label;
    params.icon = icon;
    params.isCompact = true;
    params.variant = danger ? design::NuvraButtonVariant::destructive : design::NuvraButtonVariant::outlined;
    params.onPressed = std::move(onPressed);
    auto* button = new design::NuvraButton(params);
    button->setObjectName(objectName);
    return button;
}

// The panel's object name must be set before this call, because the style rule selects by that
// name. The selector also keeps the background and border off the child widgets.
void styleMediaPanel(QWidget* panel, bool outlined) {
    const design::ControlTheme theme = design::controlThemeFor(panel);
    QColor faint = theme.primary;
    // Alpha 12 of 255 is roughly a 5% tint. The HexArgb form below carries it into the style
    // sheet; the default colour name would drop it.
    faint.setAlpha(12);
    // A plain QWidget subclass doesn't paint a style sheet background without this attribute.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 8px; %3 }")
                             .arg(panel->objectName(), faint.name(QColor::HexArgb),
                                  outlined ? QStringLiteral("border: 1px solid %1;").arg(theme.border.name()) : QString()));
}

// The value is what gets stored and compared, the label is what the chip shows. "custom" is also
// tested by name in buildSizePanel(), where it adds the height and fit row.
const struct {
    const char* value;
    const char* label;
} kImageSizes[] = {{"large", "كبير"}, {"medium", "وسط"}, {"small", "صغير"}, {"custom", "حسب الطلب"}};

}  // namespace

// No text gives nullopt, but text made only of spaces gives an empty string, so callers test for
// both before writing.
std::optional<QString> portalClipboardText() {
    const std::optional<QString> text = Clipboard::current().text();
    if (!text) return std::nullopt;
    return text->trimmed();
}

PortalImageField::PortalImageField(PortalBuilderContext& context, PortalImageFieldParams params, QWidget* parent)
    : QWidget(parent), context_(context), params_(std::move(params)), link_(new QLineEdit) {
    setObjectName(QStringLiteral("portalImageField_") + params_.keyPrefix);
    styleMediaPanel(this, true);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Fixed for the life of the widget: a link added or cleared later changes the preview, the
    // remove button and the size panel only when redraw builds a new field.
    const bool hasImage = !params_.link.isEmpty();
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // The width is 1.4 times the height, cut to whole pixels: the default height of 96 gives
    // 134.4, so a box of 134 by 96.
    const QSize box(int(params_.previewHeight * 1.4), params_.previewHeight);
    QWidget* preview = nullptr;
    if (hasImage) {
        preview = design::NuvraImageUploadCard::buildImagePreview(mediaIcon(QStringLiteral("broken_image"), 30, theme.muted),
                                                                  params_.link);
    } else {
        preview = mediaIcon(QStringLiteral("add_photo_alternate"), 30, theme.muted);
    }
    preview->setObjectName(QStringLiteral("portalImagePreview"));
    preview->setFixedSize(box);
    row->addWidget(preview, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    side->addWidget(portalLabel(params_.label));
    link_->setObjectName(QStringLiteral("portalImageLink"));
    link_->setPlaceholderText(QStringLiteral("الصق رابط الصورة هنا"));
    link_->setText(params_.link);
    // textEdited fires for the user's edits and not for setText, so filling the field above writes
    // nothing back. No redraw happens here, which leaves the editor in place while the user types.
    connect(link_, &QLineEdit::textEdited, this, [this](const QString& text) { params_.setLink(text.trimmed()); });
    // Enter writes the same trimmed text again and redraws, which is when a typed link reaches the
    // preview.
    connect(link_, &QLineEdit::returnPressed, this, [this] {
        params_.setLink(link_->text().trimmed());
        params_.redraw();
    });
    side->addWidget(link_);
    auto* buttons = new QHBoxLayout;
    // The QPointer turns null when the owner is destroyed, which lets the upload check for it
    // after waiting.
    const QPointer<QWidget> owner = context_.owner;
    upload_ =
        mediaButton(QStringLiteral("portalImageUpload"), QStringLiteral("رفع صورة"), QStringLiteral("upload"), [this, owner] {
            // The writers resolve their block or item when the link arrives.
            auto setLink = params_.setLink;
            auto redraw = params_.redraw;
            auto dialogs = context_.fileDialogs;
            auto notify = context_.notify;
            // The upload can outlast this field, so it works on copies and never on this. They are
            // passed as by-value parameters, which live in the coroutine's frame; captures would
            // belong to the temporary lambda and be gone after the first suspension.
            fireAndForget(
                [](auto dialogs, auto notify, auto setLink, auto redraw, QPointer<QWidget> owner) -> QCoro::Task<> {
                    auto uploading = pickAndUploadPortalImage(dialogs, [notify, owner](const QString& message) {
                        if (owner) notify(message, true);
                    });
                    const std::optional<QString> link = co_await std::move(uploading);
                    // Without an owner there is no editor left to update, and without a link there
                    // is nothing to store. In both cases the current image is left as it was.
                    if (!owner || !link) co_return;
                    setLink(*link);
                    redraw();
                }(dialogs, notify, setLink, redraw, owner),
                QStringLiteral("portal image upload"));
        });
    paste_ = mediaButton(QStringLiteral("portalImagePaste"), QStringLiteral("لصق رابط"), QStringLiteral("content_paste"), [this] {
        const std::optional<QString> text = portalClipboardText();
        if (!text || text->isEmpty()) {
            context_.notify(kEmptyClipboard, true);
            return;
        }
        params_.setLink(*text);
        params_.redraw();
    });
    buttons->addWidget(upload_);
    buttons->addWidget(paste_);
    if (hasImage) {
        remove_ = mediaButton(
            QStringLiteral("portalImageRemove"), QStringLiteral("إزالة"), QStringLiteral("delete"),
            [this] {
                // Only the link is cleared here; size, height and fit are not written.
                params_.setLink(QString());
                params_.redraw();
            },
            true);
        buttons->addWidget(remove_);
    }
    buttons->addStretch();
    side->addLayout(buttons);
    row->addLayout(side, 1);
    column->addLayout(row);
    // sizePanel_ stays null without an image, and showsSizePanel() reports exactly that.
    if (hasImage) column->addWidget(sizePanel_ = buildSizePanel());
}

design::NuvraChip* PortalImageField::sizeChip(const QString& size) const { return sizeChips_.value(size); }

QWidget* PortalImageField::buildSizePanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("portalImageSizePanel"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::flushColumn(panel);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(mediaIcon(QStringLiteral("aspect_ratio"), 18, theme.textSecondary));
    sizes->addWidget(portalLabel(QStringLiteral("أبعاد وحجم الصورة:"), true));
    for (const auto& size : kImageSizes) {
        const QString value = QLatin1String(size.value);
        auto* chip = new design::NuvraChip(QString::fromUtf8(size.label), design::NuvraChipKind::choice);
        chip->setObjectName(QStringLiteral("portalImageSize_") + value);
        // A stored size that is not in the table leaves every chip unselected.
        chip->setSelected(value == params_.size);
        connect(chip, &QAbstractButton::clicked, this, [this, value] {
            params_.setSize(value);
            params_.redraw();
        });
        sizeChips_.insert(value, chip);
        sizes->addWidget(chip);
    }
    sizes->addStretch();
    column->addLayout(sizes);
    // For the other sizes the panel ends here, so height_ and fit_ stay null and heightEdit() and
    // fitBox() return null.
    if (params_.size != QStringLiteral("custom")) return panel;

    auto* custom = new QHBoxLayout;
    custom->addWidget(portalLabel(QStringLiteral("الارتفاع المخصص:")));
    height_ = new QLineEdit(params_.height);
    height_->setObjectName(QStringLiteral("portalImageHeight"));
    height_->setFixedWidth(86);
    // The height is passed on as trimmed text, with no number check: " 240 " is written as "240",
    // and "abc" as "abc".
    connect(height_, &QLineEdit::textEdited, this, [this](const QString& text) { params_.setHeight(text.trimmed()); });
    custom->addWidget(height_);
    custom->addWidget(portalLabel(QStringLiteral("px")));
    custom->addSpacing(12);
    custom->addWidget(portalLabel(QStringLiteral("نمط الملاءمة:")));
    fit_ = new QComboBox;
    fit_->setObjectName(QStringLiteral("portalImageFit"));
    fit_->addItem(QStringLiteral("تغطية (Cover)"), QStringLiteral("cover"));
    fit_->addItem(QStringLiteral("احتواء (Contain)"), QStringLiteral("contain"));
    // Any value other than "contain" is shown as cover, without being written back. The activated
    // signal below reports user choices only, so this preselection doesn't trigger a write.
    fit_->setCurrentIndex(params_.fit == QStringLiteral("contain") ? 1 : 0);
    connect(fit_, &QComboBox::activated, this, [this](int index) {
        const QString value = fit_->itemData(index).toString();
        params_.setFit(value.isEmpty() ? QStringLiteral("cover") : value);
        params_.redraw();
    });
    custom->addWidget(fit_);
    custom->addStretch();
    column->addLayout(custom);
    return panel;
}

PortalLocationFields::PortalLocationFields(PortalBuilderContext& context, QString blockKey, std::function<void()> redraw,
                                           QWidget* parent)
    : QWidget(parent), context_(context), blockKey_(std::move(blockKey)), map_(new QLineEdit), address_(new QLineEdit) {
    setObjectName(QStringLiteral("portalLocationFields"));
    styleMediaPanel(this, false);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The pointer is used only while constructing; later writes look the block up again. If the
    // key finds no block, the map and address fields start empty.
    Json* block = context_.block(blockKey_);
    const QString language = context_.editingLocale();
    Json content = Json::object();
    if (block) {
        // This copies the editing language's content, so the address and coordinates below are
        // read from the copy, while the map value comes from the shared lookup.
        if (Json* edited = portalLocaleContent(*block, language)) content = *edited;
    }
    const QString mapValue = block ? portalBlockSharedValue(*block, language, "mapLink") : QString();

    auto* column = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(mediaIcon(QStringLiteral("map"), 20, theme.primary));
    heading->addWidget(portalLabel(QStringLiteral("موقع المنشأة على الخريطة"), true));
    heading->addStretch();
    column->addLayout(heading);
    QLabel* help =
        portalLabel(QStringLiteral("الصق إحداثيات GPS (مثل 36.1911, 44.0092) أو رابط الموقع الكامل من خرائط جوجل. "
                                   "إن تركته فارغاً تُستخدم إحداثيات المنشأة المسجلة أو عنوانها."));
    help->setWordWrap(true);
    QFont small = help->font();
    small.setPointSizeF(12.5 * 0.75);
    help->setFont(small);
    help->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
    column->addWidget(help);

    // Resolving the block at write time avoids holding a pointer into content that may have
    // changed since. If the block is gone, the write is skipped.
    const auto setAll = [this](const std::string& key, const QString& text) {
        if (Json* target = context_.block(blockKey_)) setPortalBlockValueEverywhere(*target, key, text);
    };
    column->addWidget(portalLabel(QStringLiteral("إحداثيات GPS أو رابط خرائط جوجل")));
    auto* mapRow = new QHBoxLayout;
    map_->setObjectName(QStringLiteral("portalLocationMap"));
    map_->setText(mapValue);
    connect(map_, &QLineEdit::textEdited, this, [setAll](const QString& text) { setAll("mapLink", text.trimmed()); });
    mapRow->addWidget(map_, 1);
    paste_ =
        mediaButton(QStringLiteral("portalLocationPaste"), QString(), QStringLiteral("content_paste"), [this, setAll, redraw] {
            const std::optional<QString> text = portalClipboardText();
            if (!text || text->isEmpty()) {
                context_.notify(QStringLiteral("الحافظة فارغة"), true);
                return;
            }
            // setAll changes the content but not map_, so the redraw is what brings the pasted
            // value into view.
            setAll("mapLink", *text);
            redraw();
        });
    paste_->setToolTip(QStringLiteral("لصق من الحافظة"));
    mapRow->addWidget(paste_);
    column->addLayout(mapRow);

    const Json* latitude = findMember(content, "latitude");
    const Json* longitude = findMember(content, "longitude");
    // Both coordinates are needed; with only one, no line is added and coordinatesLabel() returns
    // null.
    if (latitude && longitude) {
        // String values are taken as they are, since dump() would wrap them in quotes. Other
        // values use dump(), so the number 36.5 reads 36.5.
        const auto textOf = [](const Json& value) {
            return value.is_string() ? toQString(value.get<std::string>()) : toQString(value.dump());
        };
        coordinates_ =
            portalLabel(QStringLiteral("الموقع المعتمد: ") + textOf(*latitude) + QStringLiteral(", ") + textOf(*longitude));
        coordinates_->setObjectName(QStringLiteral("portalLocationCoordinates"));
        coordinates_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.primary.name()));
        column->addWidget(coordinates_);
    }
    column->addWidget(portalLabel(QStringLiteral("العنوان النصي (احتياطي إن لم تتوفر إحداثيات)")));
    address_->setObjectName(QStringLiteral("portalLocationAddress"));
    address_->setText(readText(content, "address"));
    // The field shows the editing language's address, but an edit is written through setAll, the
    // same shared path as the map value.
    connect(address_, &QLineEdit::textEdited, this, [setAll](const QString& text) { setAll("address", text.trimmed()); });
    column->addWidget(address_);
}

}  // namespace nuvra::facilities
