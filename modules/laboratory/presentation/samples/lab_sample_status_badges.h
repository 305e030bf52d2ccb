#pragma once

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/samples/lab_sample_badge_rules.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra::lab {

// How a face is painted under the widget's theme (the application's for none).
LabStatusPillLook labSampleBadgeLook(const LabSampleBadgeFace& face, const QWidget* widget);
// The faces the combined row shows, in its order.
QList<LabSampleBadgeFace> labSampleBadgeFaces(const QString& status, const std::optional<QString>& testingState,
                                              const QString& dispositionType);

// The pill of one face under the widget's theme; hidden without a face.
class LabSampleBadge : public LabStatusPill {
    Q_OBJECT

public:
    explicit LabSampleBadge(std::optional<LabSampleBadgeFace> face, QWidget* parent = nullptr);
    const std::optional<LabSampleBadgeFace>& face() const { return face_; }

private:
    std::optional<LabSampleBadgeFace> face_;
};

// The lifecycle status of a sample (or any status text a caller hands it).
class SampleStatusBadge final : public LabSampleBadge {
    Q_OBJECT
public:
    explicit SampleStatusBadge(const QString& status, QWidget* parent = nullptr);
};

class SampleTestingStateBadge final : public LabSampleBadge {
    Q_OBJECT
public:
    explicit SampleTestingStateBadge(const std::optional<QString>& testingState, QWidget* parent = nullptr);
};

class SampleDispositionBadge final : public LabSampleBadge {
    Q_OBJECT
public:
    explicit SampleDispositionBadge(const QString& dispositionType, QWidget* parent = nullptr);
};

struct LabSampleStatusBadgesParams {
    QString status;
    std::optional<QString> testingState;
    QString dispositionType;
    bool centred = false;
    int spacing = 4;
    int lineSpacing = 4;
};

// The wrapping row of a sample's status, testing-state and disposition pills.
class LabSampleStatusBadges final : public QWidget {
    Q_OBJECT

public:
    explicit LabSampleStatusBadges(LabSampleStatusBadgesParams params, QWidget* parent = nullptr);
    // The pills shown, in their order.
    QList<LabSampleBadge*> badges() const;
};

}  // namespace nuvra::lab
