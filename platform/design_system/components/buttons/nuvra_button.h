#pragma once

#include "platform/design_system/components/buttons/button_style.h"

#include <QAbstractButton>
#include <QString>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace nuvra::design {

struct NuvraButtonParams {
    QString label{};
    std::function<void()> onPressed{};  // none: disabled
    NuvraButtonVariant variant = NuvraButtonVariant::primary;
    QString icon{};  // Material icon name; empty: none
    bool isLoading = false;
    bool isExpanded = false;
    bool isCompact = false;
    std::optional<QString> tooltip{};
    bool isIconOnly = false;

    // The fields a copy may replace.
    struct Changes {
        std::optional<QString> label{}, icon{}, tooltip{};
        std::optional<std::function<void()>> onPressed{};
        std::optional<NuvraButtonVariant> variant{};
        std::optional<bool> isLoading{}, isExpanded{}, isCompact{}, isIconOnly{};
    };
    NuvraButtonParams copyWith(const Changes& changes) const;

    // The tooltip shown: in the icon-only form or with a tooltip, `tooltip`
    // else `label`; otherwise none.
    std::optional<QString> effectiveTooltip() const;
    bool showsIconOnly() const { return isIconOnly && !icon.isEmpty(); }
    bool isEnabled() const { return onPressed && !isLoading; }
};

// The themed button of every screen.
class NuvraButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit NuvraButton(NuvraButtonParams params = {}, QWidget* parent = nullptr);

    void setParams(NuvraButtonParams params);
    const NuvraButtonParams& params() const { return params_; }

    // The mode and sizes used at the last restyle.
    const ButtonMetrics& metrics() const { return metrics_; }
    const ButtonLook& look() const { return look_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void restyle();
    QSize contentSize() const;

    NuvraButtonParams params_;
    ButtonMetrics metrics_;
    ButtonLook look_;
    QFont textFont_;
    bool hovered_ = false;
    bool reduceAnimations_ = false;
    double spinnerPhase_ = 0;
    QVariantAnimation* spin_ = nullptr;
};

}  // namespace nuvra::design
