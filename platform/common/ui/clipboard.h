#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace nuvra {

// The system clipboard as the controls use it: plain text and images in,
// plain text out.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The plain-text content; none when the clipboard holds no text.
    virtual std::optional<QString> text() const = 0;
    // The image content; none when the clipboard holds no image.
    virtual std::optional<QImage> image() const = 0;
    virtual void setText(const QString& text) = 0;
    // Plain text marked for clipboard managers as a secret they should not
    // keep in their history (one-time codes, passwords).
    virtual void setSecretText(const QString& text) = 0;

    // The process-wide clipboard (the system's until replaced).
    static Clipboard& current();
    // nullptr puts the system clipboard back.
    static void setCurrent(std::shared_ptr<Clipboard> clipboard);
};

// Over QGuiApplication::clipboard().
class SystemClipboard final : public Clipboard {
public:
    std::optional<QString> text() const override;
    std::optional<QImage> image() const override;
    void setText(const QString& text) override;
    void setSecretText(const QString& text) override;
};

// The format clipboard managers read to leave an entry out of their history.
inline constexpr char kPasswordManagerHintFormat[] = "x-kde-passwordManagerHint";

// Test double: holds what the test put on it and counts the writes.
class FakeClipboard final : public Clipboard {
public:
    std::optional<QString> text() const override { return text_; }
    std::optional<QImage> image() const override { return image_; }
    void setText(const QString& text) override {
        text_ = text;
        secret = false;
        ++writes;
    }
    void setSecretText(const QString& text) override {
        setText(text);
        secret = true;
    }

    std::optional<QString> text_;
    std::optional<QImage> image_;
    int writes = 0;
    bool secret = false;  // the last write was marked secret
};

}  // namespace nuvra
