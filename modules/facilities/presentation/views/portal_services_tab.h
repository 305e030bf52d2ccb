#pragma once

#include "platform/design_system/design_forward.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::facilities {

class PortalStudioState;
struct PortalServicePlacementDTO;

// The facility's services on the portal: one visibility switch each and
// the action that saves them. Switches change the state only.
class PortalServicesTab : public QWidget {
    Q_OBJECT
public:
    PortalServicesTab(PortalStudioState& state, std::function<void()> retry, std::function<void()> save,
                      QWidget* parent = nullptr);

    void render();

    QLabel* header() const { return header_; }
    design::NuvraButton* saveButton() const { return save_; }
    // The current body: the load error, the empty text or the list.
    QWidget* shownBody() const;
    QWidget* errorPanel() const { return errorPanel_; }
    QLabel* emptyLabel() const { return empty_; }
    const std::vector<design::NuvraSwitch*>& switches() const { return switches_; }
    const std::vector<QLabel*>& titles() const { return titles_; }
    const std::vector<QLabel*>& subtitles() const { return subtitles_; }

private:
    void rebuildRows();

    PortalStudioState& state_;
    std::function<void()> saveAction_;
    QLabel* header_;
    design::NuvraButton* save_;
    QStackedWidget* body_;
    QWidget* errorPanel_;
    QLabel* empty_;
    QWidget* list_;
    QVBoxLayout* rows_;
    // The services the rows were built for, so a switch keeps its row.
    QStringList shownServices_;
    std::vector<design::NuvraSwitch*> switches_;
    std::vector<QLabel*> titles_;
    std::vector<QLabel*> subtitles_;
};

// "خدمة منشأة" for a placement without a name.
QString placementTitle(const PortalServicePlacementDTO& placement);
QString placementSubtitle(const PortalServicePlacementDTO& placement);

}  // namespace nuvra::facilities
