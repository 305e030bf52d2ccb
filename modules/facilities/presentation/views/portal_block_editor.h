#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::facilities {

struct PortalBuilderContext;

// What an editor asks of its card: draw the editor again (after an action
// that shows), or only the card's subtitle (while a title is typed).
struct PortalEditorHooks {
    std::function<void()> redraw;
    std::function<void()> refreshHeader;
};

// The fields of one block in the editing language: the kind's texts, the
// block image, the location of contact and map blocks, and the items.
QWidget* buildPortalBlockEditor(PortalBuilderContext& context, const QString& blockKey, const PortalEditorHooks& hooks);

// An outlined text field seeded with `value`; `onChanged` gets the whole
// text as typed.
design::NuvraTextField* portalTextField(const QString& objectName, const QString& value, const QString& label,
                                        std::function<void(const QString&)> onChanged, int maxLines = 1);

}  // namespace nuvra::facilities
