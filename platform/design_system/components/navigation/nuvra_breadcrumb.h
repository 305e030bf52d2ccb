#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;

namespace nuvra::design {

struct NuvraBreadcrumbItem {
    QString label{};
    QString icon{};                 // empty: none
    std::function<void()> onTap{};  // none: not tappable
    bool isActive = false;
};

// How one item of the trail is drawn.
struct CrumbState {
    bool current = false;
    bool tappable = false;
    bool separatorAfter = false;
};

std::vector<CrumbState> breadcrumbStates(const std::vector<NuvraBreadcrumbItem>& items);

// The trail of the top bar, in the sidebar palette; chevrons point in the
// reading direction.
class NuvraBreadcrumb : public QWidget {
    Q_OBJECT
public:
    explicit NuvraBreadcrumb(std::vector<NuvraBreadcrumbItem> items = {}, QWidget* parent = nullptr);
    void setItems(std::vector<NuvraBreadcrumbItem> items);
    const std::vector<NuvraBreadcrumbItem>& items() const { return items_; }

    // The drawn items, in order: "crumb:<label>" or "separator:<icon>".
    QStringList drawnItems() const;
    QSize sizeHint() const override;

private:
    void rebuild();

    std::vector<NuvraBreadcrumbItem> items_;
    QWidget* row_;
    QHBoxLayout* rowLayout_;
};

}  // namespace nuvra::design
