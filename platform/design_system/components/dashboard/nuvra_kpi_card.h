#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLayout;

namespace nuvra::design {

class AccentBarBody;
class FitLabel;
class IconView;
class LineLimitedLabel;
class NuvraCard;
struct ControlTheme;

// The kind of figure a KPI card shows, and so its colour.
enum class NuvraKpiAccent { primary, success, warning, danger, info };

QString toString(NuvraKpiAccent accent);  // "NuvraKpiAccent.<member>"
QColor kpiAccentColor(const ControlTheme& theme, NuvraKpiAccent accent);

struct NuvraKpiCardParams {
    QString label{};
    QString value{};    // formatted by the caller
    QString caption{};  // shown when not empty
    // Shown in the compact form instead of the caption; the card takes it
    // over (and deletes a trailing view it no longer shows).
    QWidget* trailing = nullptr;
    QString icon{};  // a Material icon name
    NuvraKpiAccent accent = NuvraKpiAccent::primary;
    std::function<void()> onTap{};  // none: the card does not react to taps
    bool highlighted = false;
    bool compact = false;
};

// A raised card with one counted figure, its label and icon, and an accent
// bar on the start edge; regular and compact forms.
class NuvraKpiCard : public QWidget {
public:
    explicit NuvraKpiCard(NuvraKpiCardParams params, QWidget* parent = nullptr);
    ~NuvraKpiCard() override;
    void setParams(NuvraKpiCardParams params);
    const NuvraKpiCardParams& params() const { return params_; }

    NuvraCard* card() const { return card_; }
    AccentBarBody* body() const { return body_; }
    LineLimitedLabel* labelView() const { return label_; }
    FitLabel* valueView() const { return value_; }
    LineLimitedLabel* captionView() const { return caption_; }
    IconView* iconView() const { return icon_; }
    QColor accentColor() const;

private:
    void arrange();
    void restyle();

    NuvraKpiCardParams params_;
    NuvraCard* card_;
    AccentBarBody* body_;
    LineLimitedLabel* label_;
    FitLabel* value_;
    LineLimitedLabel* caption_;
    IconView* icon_;
    QPointer<QWidget> trailing_;
    bool arranged_ = false;
};

}  // namespace nuvra::design
