/*
 * Declares the studio's header row and the bundle of callbacks it is built with. The owner passes
 * the callbacks once, then calls apply() with fresh inputs whenever the state changes; the row
 * itself keeps no copy of those inputs.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/workspace_view/studio_action_rules.h"

#include <QWidget>

#include <functional>

namespace nuvra::reporting {

class DocumentStudioStatusChip;

// Any of these may be left empty, which leaves the matching button disabled whatever the rules
// say.
struct DocumentStudioHeaderHandlers {
    std::function<void()> onLivePreview;
    std::function<void()> onDataPane;
    std::function<void()> onSave;
    std::function<void()> onRestore;
    std::function<void()> onReadOnly;
    std::function<void()> onFullscreen;
};

// The compact row beside the ribbon's tabs: the status chip, a separator,
// then live preview, data pane, save, restore, read-only and full screen.
class DocumentStudioHeaderActions final : public QWidget {
    Q_OBJECT
public:
    explicit DocumentStudioHeaderActions(DocumentStudioHeaderHandlers handlers, QWidget* parent = nullptr);

    // Has to run once before the buttons carry an icon or react to a click. Calling it again with
    // the same inputs is harmless.
    void apply(const StudioActionInputs& inputs);

    // The accessors hand out children that Qt's parent chain owns; callers must not delete them.
    DocumentStudioStatusChip* status() const { return status_; }
    design::GlyphButton* livePreview() const { return live_; }
    design::GlyphButton* dataPane() const { return pane_; }
    design::GlyphButton* save() const { return save_; }
    design::NuvraSpinner* saveProgress() const { return saveProgress_; }
    design::GlyphButton* restore() const { return restore_; }
    design::GlyphButton* readOnly() const { return readOnly_; }
    design::GlyphButton* fullscreen() const { return fullscreen_; }

private:
    // One compact control: icon, tooltip, handler (none disables it), highlighted while active.
    void wrapAction(design::GlyphButton* button, const QString& icon, const QString& tooltipKey,
                    const std::function<void()>& handler, bool active = false, std::optional<QColor> activeColour = {});

    DocumentStudioHeaderHandlers handlers_;
    DocumentStudioStatusChip* status_;
    design::GlyphButton* live_;
    design::GlyphButton* pane_;
    design::GlyphButton* save_;
    // Stands in for save_ while the rules report a save in progress; the two are not visible
    // together.
    design::NuvraSpinner* saveProgress_;
    design::GlyphButton* restore_;
    design::GlyphButton* readOnly_;
    design::GlyphButton* fullscreen_;
};

}  // namespace nuvra::reporting
