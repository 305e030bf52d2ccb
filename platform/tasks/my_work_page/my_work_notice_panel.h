#pragma once

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QWidget>

#include <vector>

class QLabel;

namespace nuvra {

// A centred notice: a large icon, a title, an optional hint and the
// actions side by side, wrapping when narrow.
class MyWorkNoticePanel : public QWidget {
public:
    struct Action {
        QString key;
        design::NuvraButtonParams button;
    };
    struct Content {
        QString key;  // names the notice, e.g. "my_work_context_required"
        QString icon;
        QColor iconColor;
        QString title;
        QString hint;
        std::vector<Action> actions;
    };

    explicit MyWorkNoticePanel(QWidget* parent = nullptr);

    void setContent(Content content);
    const Content& content() const { return content_; }
    QLabel* titleLabel() const { return title_; }

private:
    Content content_;
    design::IconView* icon_;
    QLabel* title_;
    QLabel* hint_;
    QWidget* actions_;
};

}  // namespace nuvra
