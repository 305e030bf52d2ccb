#pragma once

#include "platform/tasks/my_work/my_work_item_presentation.h"

#include <QWidget>

#include <vector>

namespace nuvra {

// Tells that some providers failed ("ERROR") or sent only part of their
// items ("TRUNCATED"); names no provider and offers no action.
class MyWorkProviderHealthBanners : public QWidget {
public:
    explicit MyWorkProviderHealthBanners(MyWorkTranslate translate, QWidget* parent = nullptr);

    void setProviderStates(const std::vector<WorkProviderStateModel>& states);
    // The keys of the banners shown, top first.
    QStringList shownKeys() const;
    static QStringList keysFor(const std::vector<WorkProviderStateModel>& states);

private:
    MyWorkTranslate translate_;
};

}  // namespace nuvra
