/*
 * Builds a modal-style preview out of a title row, a framed body and a row of buttons, all derived
 * from one attachment entry. The constructor works out the class, name and theme, and buildBody()
 * picks either the decoded image or a panel with icon and caption, recording the choice in
 * showsImage_ and caption_. The button callbacks run later, so they hold a guarded pointer to the
 * dialog or their own copies of the data. A download closes the dialog first and then goes on
 * without it.
 */
#include "platform/design_system/components/files/attachment_preview_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/files/attachment_map.h"
#include "platform/design_system/components/files/attachment_texts.h"
#include "platform/design_system/components/files/attachment_tile.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/external/platform_file_viewer.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

using attachment_texts::kLaboratory;

// The image scaled to fit, its corners clipped.
class FittedImage : public QWidget {
public:
    // The image is moved in, and the radius is in widget pixels, applied to the scaled image and
    // not to the source.
    FittedImage(QImage image, double radius, QWidget* parent) : QWidget(parent), image_(std::move(image)), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = image_.size();
        // Scales up as well as down. A 400x200 image in a 300x300 widget becomes 300x150 and is
        // placed at (0, 75), so the spare space is split evenly.
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        QPainterPath clip;
        clip.addRoundedRect(target, radius_, radius_);
        // The clip follows the scaled image and not the widget; otherwise an image with space
        // around it would keep square corners.
        p.setClipPath(clip);
        p.drawImage(target, image_);
    }

private:
    QImage image_;
    double radius_;
};

// The framed body box.
class BodyFrame : public QWidget {
public:
    BodyFrame(const ControlTheme& theme, QWidget* parent)
        : QWidget(parent), fill_(withOpacity(theme.canvas, 0.4)), border_(theme.border), radius_(theme.radius.md) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(border_, 1));
        p.setBrush(fill_);
        // A one-pixel pen is centred on its path, so the half-pixel inset puts the whole stroke
        // inside the widget. Without it the outer half of the border would be cut off.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    }

private:
    QColor fill_, border_;
    double radius_;
};

// Returns a panel owned by `parent`; the caller still has to add it to a layout. The caption label
// gets an object name so it can be found from outside with findChild().
QWidget* centredPanel(const ControlTheme& theme, const QString& iconName, const QColor& iconColor, const QString& name,
                      const QString& caption, QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* column = new QVBoxLayout(panel);
    column->setAlignment(Qt::AlignCenter);
    auto* icon = new IconView(panel);
    icon->setIcon(iconName, 80, iconColor);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(int(theme.spacing.md));
    QLabel* title = makePlainLabel(name, panel);
    applyLabelStyle(title, themeFont(theme, theme.type.bodyMedium, 700), theme.onSurface);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    QLabel* sub = makePlainLabel(caption, panel);
    sub->setObjectName(QStringLiteral("attachment_preview_caption"));
    applyLabelStyle(sub, themeFont(theme, theme.type.bodySmall), theme.subtle);
    column->addWidget(sub, 0, Qt::AlignHCenter);
    return panel;
}

}  // namespace

AttachmentPreviewDialog::AttachmentPreviewDialog(Json entry, QWidget* context, QWidget* parent)
    : QDialog(parent), entry_(std::move(entry)), context_(context) {
    // A dialog is a window, and windows do not inherit the layout direction of their parent, so it
    // is copied from the context by hand.
    if (context) setLayoutDirection(context->layoutDirection());
    const ControlTheme theme = controlThemeFor(context);
    const AttachmentClass kind = attachmentClassOf(entry_);
    const QString name = attachmentText(entry_, "name").value_or(QStringLiteral("معاينة"));
    setWindowTitle(name);

    auto* column = new QVBoxLayout(this);
    auto* titleRow = new QHBoxLayout;
    auto* icon = new IconView(this);
    icon->setIcon(attachmentClassIcon(kind), 24, attachmentClassColor(theme, kind));
    titleRow->addWidget(icon);
    titleRow->addSpacing(int(theme.spacing.sm));
    QLabel* title = makePlainLabel(name, this);
    applyLabelStyle(title, themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    title->setMaximumWidth(440);
    // Must follow applyLabelStyle(), because the text is measured with the label's final font. The
    // window title keeps the full name, while the label ends in an ellipsis once the name is wider
    // than 440 pixels.
    title->setText(QFontMetrics(title->font()).elidedText(name, Qt::ElideRight, 440));
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);
    // buildBody() reads entry_ and context_, which the initialiser list has already filled;
    // `entry` itself was moved from and must not be used here.
    column->addWidget(buildBody());

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    // Becomes null when the dialog is destroyed, so a late callback does nothing instead of
    // touching a dead object.
    QPointer<AttachmentPreviewDialog> self(this);
    NuvraButtonParams close;
    close.label = translateIn(kLaboratory, QStringLiteral("btn_close"));
    close.variant = NuvraButtonVariant::text;
    close.onPressed = [self] {
        if (self) self->reject();
    };
    actions->addWidget(new NuvraButton(close, this));
    const QString inlineText = attachmentText(entry_, "data_base64").value_or(QString());
    if (kind == AttachmentClass::pdf && !inlineText.isEmpty()) {
        NuvraButtonParams view;
        view.label = QStringLiteral("عرض PDF");
        view.variant = NuvraButtonVariant::outlined;
        view.icon = QStringLiteral("open_in_new");
        // Captures the text and name by value and so does not depend on the dialog. Decoding waits
        // until the button is pressed, which keeps opening the preview cheap for large files.
        view.onPressed = [inlineText, name] {
            const auto bytes = QByteArray::fromBase64Encoding(inlineText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!bytes) return;  // a broken inline PDF opens nothing
            fireAndForget(PlatformFileViewer::viewPdf(*bytes, name), QStringLiteral("attachment PDF view"));
        };
        auto* button = new NuvraButton(view, this);
        button->setObjectName(QStringLiteral("attachment_preview_view_pdf"));
        actions->addWidget(button);
    }
    NuvraButtonParams download;
    download.label = translateIn(kLaboratory, QStringLiteral("btn_open_download"));
    download.icon = QStringLiteral("file_download_outlined");
    download.onPressed = [self] {
        if (!self) return;
        // Both values are copied out before accept(), since code reacting to the close may delete
        // the dialog. After that call `self` is not used again, and the download works on the
        // copies.
        QPointer<QWidget> context = self->context_;
        const Json entry = self->entry_;
        self->accept();
        fireAndForget(NuvraAttachmentListViewer::downloadAttachment(context, entry), QStringLiteral("attachment download"));
    };
    auto* downloadButton = new NuvraButton(download, this);
    downloadButton->setObjectName(QStringLiteral("attachment_preview_download"));
    actions->addWidget(downloadButton);
    column->addLayout(actions);
}

// Called once by the constructor. It returns a frame owned by the dialog and sets caption_ on each
// path except the one that shows the image, where caption_ stays empty and showsImage_ turns true.
QWidget* AttachmentPreviewDialog::buildBody() {
    const ControlTheme theme = controlThemeFor(context_);
    const AttachmentClass kind = attachmentClassOf(entry_);
    const QString name = attachmentText(entry_, "name").value_or(QStringLiteral("معاينة"));
    const QString size = attachmentText(entry_, "size").value_or(QString());
    auto* frame = new BodyFrame(theme, this);
    frame->setFixedWidth(500);
    frame->setMaximumHeight(450);
    // FittedImage has no size hint of its own, so this minimum is what keeps room for the picture.
    frame->setMinimumHeight(260);
    auto* layout = new QVBoxLayout(frame);
    const QString filePanelIcon = QStringLiteral("picture_as_pdf");
    const QString fallbackIcon = QStringLiteral("image_outlined");
    // Classes other than image leave here before any inline content is decoded.
    if (kind != AttachmentClass::image) {
        caption_ = QStringLiteral("PDF (") + size + QStringLiteral(")");
        layout->addWidget(centredPanel(theme, filePanelIcon, theme.danger, name, caption_, frame));
        return frame;
    }
    std::optional<QByteArray> content;
    const QString inlineText = attachmentText(entry_, "data_base64").value_or(QString());
    if (!inlineText.isEmpty()) {
        // Strict decoding yields no result on the first invalid character. The default would skip
        // such characters and hand damaged bytes to the image reader.
        if (auto bytes = QByteArray::fromBase64Encoding(inlineText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors)) {
            content = *bytes;
        }
    }
    if (content) {
        // The format is detected from the bytes, not from the entry's extension. Bytes that decode
        // as base64 but are no readable image give a null QImage and fall through to the panel.
        const QImage image = QImage::fromData(*content);
        if (!image.isNull()) {
            showsImage_ = true;
            layout->addWidget(new FittedImage(image, theme.radius.md, frame));
            return frame;
        }
        caption_ = QStringLiteral("Image Preview");
    } else {
        // Reached when inline content is absent, empty or not valid base64. An entry named
        // scan.png with size "1.5 KB" reads "scan.png (1.5 KB)".
        caption_ = name + QStringLiteral(" (") + size + QStringLiteral(")");
    }
    layout->addWidget(centredPanel(theme, fallbackIcon, theme.primary, name, caption_, frame));
    return frame;
}

}  // namespace nuvra::design
