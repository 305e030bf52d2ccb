#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

namespace nuvra {
class Clock;
}

namespace nuvra::design {

class LineLimitedLabel;
class GlyphButton;

enum class NuvraSnackBarType { success, error, warning, info };

struct NuvraSnackBarOptions {
    // A text button built by the caller; the toast takes ownership.
    QWidget* action = nullptr;
    std::optional<std::chrono::milliseconds> duration{};  // 4 s when not given
    std::optional<int> maxLines{};
};

// One toast on screen.
class NuvraToast : public QWidget {
    Q_OBJECT
public:
    NuvraToast(NuvraSnackBarType type, const QString& message, const NuvraSnackBarOptions& options, QWidget* parent);

    NuvraSnackBarType type() const { return type_; }
    QString message() const;
    QColor accent() const { return accent_; }
    QColor background() const { return background_; }
    LineLimitedLabel* messageLabel() const { return message_; }
    GlyphButton* closeButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();
    NuvraSnackBarType type_;
    QColor accent_, background_, outline_;
    double radius_ = 12;
    LineLimitedLabel* message_;
    GlyphButton* close_;
    QWidget* iconView_;
};

// Shows toasts over one window, one at a time. The application frame makes
// one per top-level window; screens reach it through NuvraSnackBar.
class NuvraToastHost : public QObject {
    Q_OBJECT
public:
    // The host takes `window` as the parent of its toasts; `clock` times them
    // (the system clock when null).
    explicit NuvraToastHost(QWidget* window, Clock* clock = nullptr);
    ~NuvraToastHost() override;

    // The host of `context`'s window, or null when there is none or the
    // context is gone.
    static NuvraToastHost* of(const QWidget* context);

    NuvraToast* show(NuvraSnackBarType type, const QString& message, const NuvraSnackBarOptions& options);
    void hideCurrent();
    NuvraToast* current() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> window_;
    Clock* clock_;
    QPointer<NuvraToast> current_;
    quint64 expiry_ = 0;
    bool hasExpiry_ = false;
};

class NuvraSnackBar {
public:
    static constexpr std::chrono::milliseconds kDefaultDuration{4000};

    // Replaces the toast of the nearest host; null when `context` is gone or
    // has no host.
    static NuvraToast* show(const QWidget* context, NuvraSnackBarType type, const QString& message,
                            const NuvraSnackBarOptions& options = {});
    static void hide(const QWidget* context);
};

}  // namespace nuvra::design
