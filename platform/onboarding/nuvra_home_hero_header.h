#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nuvra {

// What the header shows.
struct NuvraHomeHeroHeaderFacts {
    QString displayName;
    QString emailMasked;
    QString initials;
    std::optional<QString> avatarUrl;
    qint64 organizationCount = 0;
    qint64 facilityCount = 0;
    qint64 applicationCount = 0;
    qint64 invitationCount = 0;
    bool canCreateFacility = false;
    bool operator==(const NuvraHomeHeroHeaderFacts&) const = default;
};

struct NuvraHomeHeroHeaderParams : NuvraHomeHeroHeaderFacts {
    std::function<void()> onCreateOrganization;
    std::function<void()> onCreateFacility;
    std::function<void()> onOpenInvitations;
    std::function<void()> onOpenProfile;
};

// The label of the invitations button: the bare text, or the text with the
// count in parentheses once there is one.
QString homeInvitationsButtonText(qint64 invitationCount);

// One count with its icon and label.
class SummaryStatPill : public QWidget {
    Q_OBJECT
public:
    SummaryStatPill(qint64 value, const QString& label, const QString& icon, QWidget* parent = nullptr);
    QString valueText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* value_;
};

// Greeting, counts and the main actions above the organization list.
class NuvraHomeHeroHeader : public QWidget {
    Q_OBJECT
public:
    explicit NuvraHomeHeroHeader(NuvraHomeHeroHeaderParams params, QWidget* parent = nullptr);

private:
    NuvraHomeHeroHeaderParams params_;
};

// The round avatar with initials and, when the image loads, the picture.
class HomeAvatar : public QWidget {
    Q_OBJECT
public:
    HomeAvatar(QString initials, std::optional<QString> avatarUrl, int radius, QWidget* parent = nullptr);
    bool showsImage() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString initials_;
    std::optional<QString> avatarUrl_;
    int radius_;
    QImage image_;
};

}  // namespace nuvra
