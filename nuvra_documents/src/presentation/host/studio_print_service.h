#pragma once

#include <QCoro/QCoroTask>

namespace nuvra::documents {

class StudioWebView;

// Prints what a studio view shows when its page asks to (window.print()).
class StudioPrintService {
public:
    virtual ~StudioPrintService() = default;
    virtual QCoro::Task<> print(StudioWebView* view) = 0;
};

// The print dialog, opened without a nested loop; the view prints on accept.
class DialogStudioPrintService final : public StudioPrintService {
public:
    QCoro::Task<> print(StudioWebView* view) override;
};

}  // namespace nuvra::documents
