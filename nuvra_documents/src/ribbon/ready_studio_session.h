#pragma once

#include "testing/document_studio/ribbon_test_support.h"

#include <optional>

// Sessions of the ribbon's widget tests: ready before anything is built on
// them, and a widget built and shown on one.
namespace nuvra::documents::ribbon_testing {

// A ready session, with `context` selected when one is given.
struct ReadySession {
    explicit ReadySession(bool canEdit = true, const std::optional<Json>& context = std::nullopt) : session(canEdit) {
        session.becomeReady();
        if (context) session.select(Json::object(), *context);
    }
    testing::StudioSession session;
};

// A widget of type Widget on such a session, made from its controller and
// `widgetArgs`, shown and settled.
template <class Widget>
struct ShownOnSession : ReadySession {
    template <class... WidgetArgs>
    ShownOnSession(bool canEdit, const std::optional<Json>& context, const WidgetArgs&... widgetArgs)
        : ReadySession(canEdit, context), widget(session.controller, widgetArgs...) {
        widget.show();
        testing::settle();
    }
    Widget widget;
};

}  // namespace nuvra::documents::ribbon_testing
