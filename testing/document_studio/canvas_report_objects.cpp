/*
 * Keeps a canvas's report objects as one ordered JSON array and plays the canvas's part in the
 * actions on them. apply() picks the handler by action name; its result becomes the body of a
 * reply, while `changed` tells the caller whether to send report() too. Objects are found by their
 * "id" text, and array position is document order, so a move swaps neighbours.
 */
#include "testing/document_studio/canvas_report_objects.h"

#include <QStringList>

namespace nuvra::testing {

namespace {

// A missing key and a value that is not text both give a null string, so callers need no type
// check of their own.
QString textOf(const Json& payload, const char* key) {
    const auto it = payload.find(key);
    return it != payload.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

Json chartPicture() { return Json{{"src", "data:image/svg+xml;base64,PHN2Zy8+"}, {"width", 560}, {"height", 300}}; }

}  // namespace

QStringList CanvasReportObjects::ids() const {
    QStringList ids;
    for (const Json& binding : bindings_) ids.append(textOf(binding, "id"));
    return ids;
}

// Gives the first match, or -1 for an unknown id; callers must test for that before indexing the
// array.
int CanvasReportObjects::indexOf(const QString& id) const { return static_cast<int>(ids().indexOf(id)); }

std::optional<Json> CanvasReportObjects::apply(const QString& action, const Json& payload, const ReportObjectKnobs& knobs,
                                               bool& changed) {
    // Cleared first, so an action that reports nothing, such as "describeChart", cannot leave the
    // caller's old value standing.
    changed = false;
    // As the real canvas does, the host's own insert is not reported (the host
    // lists it when it commits), unless the canvas is told to misbehave.
    if (action == u"insertReportObject") {
        changed = knobs.reportBeforeReply;
        return insert(payload, knobs);
    }
    if (action == u"removeReportObject") {
        const int index = indexOf(textOf(payload, "objectId"));
        if (index >= 0 && !knobs.keepRemovedObjects) bindings_.erase(bindings_.begin() + index);
        // Set for an unknown id and for a kept object too: the report then goes out with the list
        // unchanged.
        changed = true;
        return Json::object();
    }
    if (action == u"moveReportObject") return move(payload, changed);
    if (action == u"updateReportObjectBinding") {
        changed = update(payload);
        return Json::object();
    }
    if (action == u"describeChart") return chartPicture();
    return std::nullopt;
}

Json CanvasReportObjects::insert(const Json& payload, const ReportObjectKnobs& knobs) {
    const QString objectId = textOf(payload, "objectId");
    // Upper case comes before the cardinality choice, so "table" is stored as "TABLE" with "MANY",
    // and "scalar" would still count as "ONE".
    const QString kind = textOf(payload, "kind").toUpper();
    Json binding = Json::object();
    binding["id"] = objectId.toStdString();
    binding["canvasControlId"] = objectId.toStdString();
    binding["savedQueryRef"] = payload.value("savedQueryRef", Json(""));
    binding["kind"] = kind.toStdString();
    binding["cardinality"] = kind == u"SCALAR" ? "ONE" : "MANY";
    binding["fieldMappings"] = payload.value("fieldMappings", Json::array());
    binding["displayConfig"] = payload.value("displayConfig", Json::object());
    binding["bindingSpec"] = payload.value("bindingSpec", Json::object());
    bindings_.push_back(std::move(binding));
    Json verified = Json::object();
    // The knobs alter this reply only; the binding stored above keeps the id and kind that were
    // sent.
    verified["verified"] = knobs.verified.value_or(true);
    verified["objectId"] = knobs.verifiedObjectId.value_or(objectId).toStdString();
    verified["kind"] = knobs.verifiedKind.value_or(kind).toStdString();
    return Json{{"verified", verified}};
}

Json CanvasReportObjects::move(const Json& payload, bool& changed) {
    const int index = indexOf(textOf(payload, "objectId"));
    const int target = textOf(payload, "direction") == u"up" ? index - 1 : index + 1;
    // With two objects, moving index 1 up targets 0 and swaps; moving index 0 up targets -1, so
    // nothing moves and no report is due.
    changed = index >= 0 && target >= 0 && target < static_cast<int>(bindings_.size());
    if (changed) std::swap(bindings_[index], bindings_[target]);
    return Json{{"moved", changed}};
}

bool CanvasReportObjects::update(const Json& payload) {
    const int index = indexOf(textOf(payload, "objectId"));
    if (index < 0) return false;
    Json& binding = bindings_[index];
    // The spec is always replaced, by an empty object if none is sent, whereas the two fields
    // below keep their old value when absent.
    binding["bindingSpec"] = payload.value("bindingSpec", Json::object());
    if (payload.contains("fieldMappings")) binding["fieldMappings"] = payload.at("fieldMappings");
    if (payload.contains("displayConfig")) binding["displayConfig"] = payload.at("displayConfig");
    return true;
}

Json CanvasReportObjects::report() const {
    return Json{{"bindings", bindings_}, {"deletedControlIds", Json::array()}, {"clonedObjectIds", Json::object()}};
}

}  // namespace nuvra::testing
