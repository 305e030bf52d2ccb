/*
 * Reads and writes the access policy as a tree of screens and their actions. Each level accepts a
 * full object or a bare value, and both end up in the same types, so later code need not know
 * which was sent. Missing decisions deny. The bypass flag is only carried along; it does not alter
 * the screen decisions stored beside it.
 */
#include "platform/identity/ui_access_policy.h"

#include "platform/identity/context_json.h"

namespace nuvra {

using namespace contextjson;

ActionAccessPolicyDTO ActionAccessPolicyDTO::fromJson(const Json& json) {
    ActionAccessPolicyDTO action;
    action.allowed = strictBool(json, "allowed").value_or(false);
    action.requiredPermission = text(json, "required_permission");
    return action;
}

Json ActionAccessPolicyDTO::toJson() const {
    return Json{{"allowed", allowed}, {"required_permission", toStdString(requiredPermission)}};
}

ScreenAccessPolicyDTO ScreenAccessPolicyDTO::fromJson(const Json& json) {
    ScreenAccessPolicyDTO screen;
    // The text is kept as sent, and isAllowed() accepts only "ALLOW", so an unknown word denies.
    screen.decision = text(json, "decision", QStringLiteral("DENY"));
    screen.reason = text(json, "reason");
    screen.visibilityPermission = text(json, "visibility_permission");
    if (const Json* actions = strictObject(json, "actions")) {
        for (const auto& item : actions->items()) {
            const Json& value = item.value();
            ActionAccessPolicyDTO action;
            if (value.is_object()) {
                action = ActionAccessPolicyDTO::fromJson(value);
            } else {
                // A bare true allows; null, 1 or "yes" denies without an error. Inside an object
                // the same "yes" would throw in strictBool.
                action.allowed = value.is_boolean() && value.get<bool>();
            }
            screen.actions.set(toQString(item.key()), std::move(action));
        }
    }
    return screen;
}

ScreenAccessPolicyDTO ScreenAccessPolicyDTO::fromShorthand(const Json& value) {
    ScreenAccessPolicyDTO screen;
    // Null is handled first so that it becomes an explicit denial and not the text form of null.
    screen.decision = value.is_null() ? QStringLiteral("DENY") : scalarText(value);
    return screen;
}

Json ScreenAccessPolicyDTO::toJson() const {
    // Starts as an object because a default-constructed value is null, which is what a screen
    // without actions would then write instead of {}.
    Json actionsJson = Json::object();
    for (const auto& [code, action] : actions.entries()) actionsJson[toStdString(code)] = action.toJson();
    return Json{{"decision", toStdString(decision)},
                {"reason", toStdString(reason)},
                {"visibility_permission", toStdString(visibilityPermission)},
                {"actions", std::move(actionsJson)}};
}

UIAccessPolicyDTO UIAccessPolicyDTO::fromJson(const Json& json) {
    UIAccessPolicyDTO policy;
    policy.version = strictInt(json, "version").value_or(1);
    policy.organizationId = text(json, "organization_id");
    // More lenient than the version above: "yes" reads as false, while a version of "2" throws.
    policy.bypass = isTrue(json, "bypass");
    if (const Json* screens = strictObject(json, "screens")) {
        for (const auto& item : screens->items()) {
            const Json& value = item.value();
            policy.screens.set(toQString(item.key()), value.is_object() ? ScreenAccessPolicyDTO::fromJson(value)
                                                                        : ScreenAccessPolicyDTO::fromShorthand(value));
        }
    }
    return policy;
}

// Short forms are not restored: a screen read from "ALLOW" is written as an object with that
// decision, empty texts and empty actions.
Json UIAccessPolicyDTO::toJson() const {
    Json screensJson = Json::object();
    for (const auto& [code, screen] : screens.entries()) screensJson[toStdString(code)] = screen.toJson();
    return Json{{"version", version},
                {"organization_id", toStdString(organizationId)},
                {"bypass", bypass},
                {"screens", std::move(screensJson)}};
}

}  // namespace nuvra
