/*
 * Declares the shells' top bar and the sidebar's home row, two widgets whose state is set by their
 * owner and whose clicks go out through std::function callbacks. The bar takes its whole state as
 * one struct, and each setParams replaces all of it.
 */
#pragma once

#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;

namespace nuvra::design {

class GlyphButton;

// Nothing is merged with earlier values: a field left out returns to its default, so omitting
// onRefresh on a later call hides the refresh button.
struct NuvraUniversalTopBarParams {
    bool canGoBack = false;
    // Used only while canGoBack is true.
    std::function<void()> onBack{};
    std::optional<QString> backTooltip{};
    bool showSidebarToggle = false;
    std::function<void()> onToggleSidebar{};
    std::optional<QString> sidebarTooltip{};
    std::vector<NuvraBreadcrumbItem> breadcrumbs{};
    std::function<void()> onRefresh{};  // given: a refresh button shows
    std::optional<QString> refreshTooltip{};
    std::vector<QWidget*> actions{};  // the bar takes ownership; given again, they stay
    QWidget* userMenu = nullptr;      // the bar takes ownership
};

struct TopBarTooltips {
    QString sidebar, back, refresh;
};

// The given tooltips, else the built-in texts of `direction`.
TopBarTooltips topBarTooltips(const NuvraUniversalTopBarParams& params, Qt::LayoutDirection direction);

// The shells' top bar, always 56 tall, in the sidebar palette.
class NuvraUniversalTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    explicit NuvraUniversalTopBar(NuvraUniversalTopBarParams params, QWidget* parent = nullptr);
    void setParams(NuvraUniversalTopBarParams params);

    GlyphButton* sidebarToggle() const { return toggle_; }
    GlyphButton* backButton() const { return back_; }
    GlyphButton* refreshButton() const { return refresh_; }
    NuvraBreadcrumb* breadcrumb() const { return breadcrumb_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    NuvraUniversalTopBarParams params_;
    QHBoxLayout* row_;
    GlyphButton* toggle_;
    GlyphButton* back_;
    QWidget* divider_;
    NuvraBreadcrumb* breadcrumb_;
    GlyphButton* refresh_;
    QHBoxLayout* actions_;
    // Becomes null when the menu is destroyed elsewhere, so setParams does not compare or discard
    // a dangling pointer.
    QPointer<QWidget> userMenu_;
    QColor fill_, line_;
};

// The home entry at the top of the side navigation.
class NuvraSidebarHomeItem : public QWidget {
    Q_OBJECT
public:
    NuvraSidebarHomeItem(bool isExpanded, std::function<void()> onTap, QString label, QWidget* parent = nullptr);
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    bool showsLabel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle();
    bool expanded_;
    // May be empty; a tap then does nothing.
    std::function<void()> onTap_;
    QString label_;
    // Held as plain widgets, but restyle casts them back to IconView and QLabel with static_cast,
    // so the constructor has to create exactly those types.
    QWidget* icon_;
    QWidget* text_;
    QColor hover_;
    double radius_ = 4;
};

}  // namespace nuvra::design
