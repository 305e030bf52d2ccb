#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::design {

struct NuvraFacilityItem {
    QString id;
    QString name;
    // The id alone decides.
    friend bool operator==(const NuvraFacilityItem& a, const NuvraFacilityItem& b) { return a.id == b.id; }
};

using NuvraFacilityItems = std::vector<NuvraFacilityItem>;

// One page of facilities from the service, and whether it has more.
struct NuvraFacilityPage {
    NuvraFacilityItems items;
    bool hasMore = false;
};

// The facilities screens outside the facility module may offer, through a
// loader the facility module installs at start-up.
class NuvraFacilityDirectory {
public:
    using Loader = std::function<QCoro::Task<std::optional<NuvraFacilityItems>>()>;
    using PageFetcher = std::function<QCoro::Task<NuvraFacilityPage>(int page, int pageSize)>;
    static constexpr int kPageSize = 100;

    static void setLoader(Loader loader);
    static bool hasLoader();
    // The loader's list, or empty without a loader; its failures reach the caller.
    static QCoro::Task<NuvraFacilityItems> load();
    // A loader that asks pages of 100 until the service reports no more,
    // keeping the service's order.
    static Loader pagingLoader(PageFetcher fetchPage);

    static void resetForTesting();
};

}  // namespace nuvra::design
