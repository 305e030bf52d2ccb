#pragma once

#include <QString>

#include <functional>

class QLabel;
class QStackedWidget;
class QWidget;

namespace nuvra {

// Where a studio page's state pane puts its content.
enum class StudioPanePlace { centred, top };

// The busy pane of a studio page's state stack: one spinner.
QWidget* addStudioLoadingPane(QStackedWidget* stack, int spinnerSize = 32, StudioPanePlace place = StudioPanePlace::centred);

// The failed pane: the error text (`<prefix>_error`) over a Retry button
// (`<prefix>_retry`), `gap` apart.
struct StudioFailurePane {
    QWidget* pane = nullptr;
    QLabel* text = nullptr;
};
struct StudioFailureLook {
    QString retryLabel = QStringLiteral("Retry");
    int gap = 0;
    StudioPanePlace place = StudioPanePlace::centred;
};
StudioFailurePane addStudioFailurePane(QStackedWidget* stack, const QString& prefix, std::function<void()> retry,
                                       const StudioFailureLook& look = {});

}  // namespace nuvra
