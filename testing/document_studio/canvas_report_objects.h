#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::testing {

// How the scripted canvas misbehaves with report objects; all off by default.
struct ReportObjectKnobs {
    // The insert reply's "verified" map says this instead of the truth.
    std::optional<bool> verified;
    std::optional<QString> verifiedObjectId;
    std::optional<QString> verifiedKind;
    // A removal answers success but leaves the object in place.
    bool keepRemovedObjects = false;
    // "snapshot" answers this value (a list, a text ...) instead of the document.
    std::optional<Json> snapshotResult;
    // The report of a change arrives before the reply instead of after it, and
    // an insert is reported too (the real canvas leaves the host's inserts to it).
    bool reportBeforeReply = false;
    // The report of a change carries this payload instead of the true one.
    std::optional<Json> malformedReport;
};

// The report objects a canvas document holds, in document order, each as the
// canonical binding map the canvas reports; applies the report-object actions.
class CanvasReportObjects {
public:
    // The binding maps, in canvas order.
    const Json& bindings() const { return bindings_; }
    void setBindings(Json bindings) { bindings_ = std::move(bindings); }
    QStringList ids() const;

    // Applies one action and gives its result; none for an action that does
    // not touch report objects. `changed` tells whether a report is due.
    std::optional<Json> apply(const QString& action, const Json& payload, const ReportObjectKnobs& knobs, bool& changed);

    // The payload of "reportObjectsChanged" for the current objects.
    Json report() const;

private:
    Json insert(const Json& payload, const ReportObjectKnobs& knobs);
    Json move(const Json& payload, bool& changed);
    bool update(const Json& payload);
    int indexOf(const QString& id) const;

    Json bindings_ = Json::array();
};

}  // namespace nuvra::testing
