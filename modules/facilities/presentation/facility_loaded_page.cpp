/*
 * Swaps the page's single view for the one its load state asks for: loading comes first, then an
 * error, then the loaded view.
 */
#include "modules/facilities/presentation/facility_loaded_page.h"

#include "modules/facilities/presentation/facility_page_states.h"
#include "platform/common/async.h"

#include <QVBoxLayout>

namespace nuvra::facilities {

FacilityLoadedPage::FacilityLoadedPage(const QString& objectName, QString retryName, QWidget* parent)
    : QWidget(parent), retryName_(std::move(retryName)) {
    setObjectName(objectName);
    root_ = new QVBoxLayout(this);
    // loading_ is still true here, so this takes the spinner branch and does not reach the pure
    // virtual buildLoaded() during construction.
    render();
}

void FacilityLoadedPage::render() {
    discardView(view_);
    if (loading_) {
        view_ = facilityLoadingView();
    } else if (loadError_) {
        view_ = facilityErrorView(*loadError_, [this] { fireAndForget(reload(), retryName_); });
    } else {
        view_ = buildLoaded();
    }
    root_->addWidget(view_);
}

}  // namespace nuvra::facilities
