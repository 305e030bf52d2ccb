#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

namespace nuvra {

// The strip over every screen while the client works on the last user's
// cached context; its button reconnects.
class OfflineBanner final : public QWidget {
    Q_OBJECT
public:
    OfflineBanner(const QString& language, std::function<void()> onReconnect, QWidget* parent = nullptr);

    QString message() const;
    design::NuvraButton* reconnectButton() const { return reconnect_; }
    void setLanguage(const QString& language);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Follows the running language.
    void changeEvent(QEvent* event) override;

private:
    design::IconView* icon_;
    design::LineLimitedLabel* message_;
    design::NuvraButton* reconnect_;
};

}  // namespace nuvra
