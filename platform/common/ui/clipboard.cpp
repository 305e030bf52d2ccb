/*
 * Reads and writes the system clipboard through Qt, and holds the one process-wide Clipboard that
 * callers reach with current(). The system version is created on first use and again after
 * setCurrent(nullptr).
 */
#include "platform/common/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nuvra {

namespace {

// Returned by reference so that setCurrent() can replace the shared pointer itself.
std::shared_ptr<Clipboard>& installed() {
    static std::shared_ptr<Clipboard> clipboard;
    return clipboard;
}

}  // namespace

// The holder keeps the object alive, so a reference from here should not be kept across a
// setCurrent() call.
Clipboard& Clipboard::current() {
    auto& clipboard = installed();
    if (!clipboard) clipboard = std::make_shared<SystemClipboard>();
    return *clipboard;
}

void Clipboard::setCurrent(std::shared_ptr<Clipboard> clipboard) { installed() = std::move(clipboard); }

std::optional<QString> SystemClipboard::text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text();
}

std::optional<QImage> SystemClipboard::image() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasImage()) return std::nullopt;
    QImage image = QGuiApplication::clipboard()->image();
    // A clipboard can announce an image that does not decode; that counts as no image.
    if (image.isNull()) return std::nullopt;
    return image;
}

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void SystemClipboard::setSecretText(const QString& text) {
    // Text and hint travel in one QMimeData, because setMimeData() replaces the whole content.
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(kPasswordManagerHintFormat), QByteArrayLiteral("secret"));
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace nuvra
