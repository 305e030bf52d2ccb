// The page's pure rules: change detection, poll intervals, load error
// messages, comment tokens, dates and labels, and the action menu's entries.

#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/screens/task_detail/task_comment_tokens.h"
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"
#include "platform/tasks/screens/task_detail/task_detail_action_menu.h"
#include "platform/tasks/screens/task_detail/task_detail_refresh.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
namespace refresh = task_detail_refresh;
namespace text = task_detail_text;
namespace tokens = task_comment_tokens;

// The baseline that the change tests mutate. Each list holds at least one entry so that a row can
// shrink it, and there are two comments so that removing one still leaves a last comment to
// compare.
PlatformTaskModel sampleTask() {
    PlatformTaskModel task;
    task.uuid = QStringLiteral("t1");
    task.revision = 3;
    task.status = QStringLiteral("OPEN");
    task.updatedAt = QStringLiteral("2026-12-01T08:00:00Z");
    task.comments = {TaskCommentModel{QStringLiteral("c1")}, TaskCommentModel{QStringLiteral("c2")}};
    task.checklist = {TaskChecklistItemModel{QStringLiteral("i1")}};
    task.attachments = {TaskAttachmentModel{QStringLiteral("a1")}};
    task.activity = {TaskActivityModel{}};
    task.availableActions = {QStringLiteral("CLAIM")};
    return task;
}

TEST(TaskDetailRules, HasTaskChanged) {
    struct Row {
        const char* name;
        std::function<void(PlatformTaskModel&)> change;
        bool changed;
    };
    // Each row changes one aspect of a copy of the sample task and says whether that counts as a
    // change. Lists are compared by length, and comments by the uuid of the last one as well.
    const std::vector<Row> rows{
        {"same", [](PlatformTaskModel&) {}, false},
        {"other fields only",
         [](PlatformTaskModel& t) {
             // None of these edits may trigger a refresh. The edited comment body keeps its uuid
             // and the comment count, so the comparison cannot see it.
             t.title = QStringLiteral("New title");
             t.isWatching = true;
             t.comments.back().body = QStringLiteral("edited");
         },
         false},
        {"revision", [](PlatformTaskModel& t) { t.revision = 4; }, true},
        {"status", [](PlatformTaskModel& t) { t.status = QStringLiteral("IN_PROGRESS"); }, true},
        {"updated at", [](PlatformTaskModel& t) { t.updatedAt = QStringLiteral("2026-12-01T09:00:00Z"); }, true},
        {"updated at gone", [](PlatformTaskModel& t) { t.updatedAt.reset(); }, true},
        {"comment count", [](PlatformTaskModel& t) { t.comments.pop_back(); }, true},
        {"last comment uuid, same count", [](PlatformTaskModel& t) { t.comments.back().uuid = QStringLiteral("c3"); }, true},
        {"checklist count", [](PlatformTaskModel& t) { t.checklist.clear(); }, true},
        {"attachment count", [](PlatformTaskModel& t) { t.attachments.push_back({}); }, true},
        {"activity count", [](PlatformTaskModel& t) { t.activity.push_back({}); }, true},
        {"action count", [](PlatformTaskModel& t) { t.availableActions << QStringLiteral("COMPLETE"); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new sample for each row keeps one row's mutation from leaking into the next.
        PlatformTaskModel fresh = sampleTask();
        row.change(fresh);
        EXPECT_EQ(refresh::hasTaskChanged(sampleTask(), fresh), row.changed);
    }
    // Both absent update times are equal; an empty comment list has no last uuid.
    PlatformTaskModel a = sampleTask(), b = sampleTask();
    // Both sides lose the same data, so this also checks that the comparison copes with an empty
    // comment list instead of reading a last element that does not exist.
    a.updatedAt.reset();
    b.updatedAt.reset();
    a.comments.clear();
    b.comments.clear();
    EXPECT_FALSE(refresh::hasTaskChanged(a, b));
}

// The base interval depends on whether the page was given its service: 4000 ms without one, 0 ms
// with one. The active interval then depends on the open tab.
TEST(TaskDetailRules, PollIntervals) {
    EXPECT_EQ(refresh::baseInterval(false), 4000ms);
    EXPECT_EQ(refresh::baseInterval(true), 0ms);
    struct Row {
        bool givenService;
        int tab;
        std::chrono::milliseconds interval;
    };
    // Tab 1 polls at the base rate of 4000 ms, while the other tabs wait three times as long,
    // 12000 ms. A base of 0 stays 0 on the tabs tried, so choosing a tab cannot switch polling on.
    for (const Row& row : std::vector<Row>{{false, 0, 12000ms},
                                           {false, 1, 4000ms},
                                           {false, 2, 12000ms},
                                           {false, 3, 12000ms},
                                           {false, 4, 12000ms},
                                           {true, 0, 0ms},
                                           {true, 1, 0ms},
                                           {true, 4, 0ms}}) {
        SCOPED_TRACE(row.tab);
        EXPECT_EQ(refresh::activeInterval(refresh::baseInterval(row.givenService), row.tab), row.interval);
    }
}

// Only the status and the detail vary between rows. The code is fixed, so it cannot be what makes
// one row's message key differ from another's.
NuvraApiException apiError(int status, const char* detail) {
    ApiError error;
    error.statusCode = status;
    error.detail = QString::fromLatin1(detail);
    error.code = QStringLiteral("ERROR");
    return NuvraApiException(error);
}

TEST(TaskDetailRules, LoadErrorKeys) {
    struct Row {
        const char* name;
        std::function<void()> raise;
        const char* key;
    };
    // The rows fix the precedence. A status of 401, 403 or 404 decides by itself, so a 404 whose
    // text says "unauthorized 403" is still not found. Other statuses, such as 500, fall through
    // to the text. In the text the unauthorized words win over the not-found ones, so "403 after
    // 404" is unauthorized, and "Not Found" matches in either case.
    const std::vector<Row> rows{
        {"text 404", [] { throw std::runtime_error("HTTP 404"); }, "taskDetailNotFound"},
        {"text 403 and 404", [] { throw std::runtime_error("403 after 404"); }, "taskDetailUnauthorized"},
        {"permission denied", [] { throw std::runtime_error("PermissionDenied"); }, "taskDetailUnauthorized"},
        {"not found words", [] { throw std::runtime_error("Task Not Found"); }, "taskDetailNotFound"},
        {"anything else", [] { throw std::runtime_error("boom"); }, "taskDetailLoadFailed"},
        {"status 401", [] { throw apiError(401, "Session over"); }, "taskDetailUnauthorized"},
        {"status 403", [] { throw apiError(403, "No"); }, "taskDetailUnauthorized"},
        {"status 404 before the text", [] { throw apiError(404, "unauthorized 403"); }, "taskDetailNotFound"},
        {"status 500 falls to the text", [] { throw apiError(500, "thing not found"); }, "taskDetailNotFound"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The error is thrown for real and caught by reference, so its dynamic type survives.
        // Caught by value it would be sliced to std::exception, and the status of an API error
        // would be lost.
        try {
            row.raise();
        } catch (const std::exception& error) {
            EXPECT_EQ(text::loadErrorKey(error), QString::fromLatin1(row.key));
        }
    }
}

TEST(TaskDetailRules, CommentTokens) {
    // Coordinates are written with six decimals, so 33.3 becomes 33.300000.
    EXPECT_EQ(tokens::location(33.3, 44.4), QStringLiteral("\U0001F4CD [loc:33.300000,44.400000]"));
    // The file name is percent-encoded inside the token: the space in "report 1.pdf" becomes %20,
    // and reading the token back must undo that.
    EXPECT_EQ(tokens::file(QStringLiteral("f1"), QStringLiteral("report 1.pdf")),
              QStringLiteral("\U0001F4CE [file:f1:report%201.pdf]"));
    const QString voice = tokens::voice(12, QStringLiteral("f2"));
    EXPECT_EQ(voice, QStringLiteral("\U0001F399\uFE0F [voice:12:f2]"));
    // The microphone lies outside the basic plane and takes two UTF-16 units, at 0 and 1, so the
    // variation selector that follows it is at index 2.
    EXPECT_EQ(voice.at(2), QChar(0xFE0F));
    // The number goes into the name unchanged. It does not fit in 32 bits, so the parameter must
    // be a 64-bit type.
    EXPECT_EQ(tokens::voiceFileName(1733040000123), QStringLiteral("task_voice_1733040000123.m4a"));

    // What the writers make, the conversation reads back.
    const auto file = task_conversation::readTokens(tokens::file(QStringLiteral("f1"), QStringLiteral("report 1.pdf"))).file;
    // Stops the test before the optional is dereferenced below. The same guard comes before the
    // location is read.
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, QStringLiteral("report 1.pdf"));
    const auto place = task_conversation::readTokens(tokens::location(-1.5, 2)).location;
    ASSERT_TRUE(place);
    // Coordinates come back as text and not as numbers, so the six decimals of the written token
    // are still there.
    EXPECT_EQ(place->latitude, QStringLiteral("-1.500000"));
    EXPECT_EQ(task_conversation::readTokens(voice).voice->fileUuid, QStringLiteral("f2"));
    const auto plain = task_conversation::readTokens(QStringLiteral("plain words [loc:x]"));
    // A bracketed token whose content is not a pair of coordinates stays ordinary text, so none of
    // the three kinds is set.
    EXPECT_FALSE(plain.voice || plain.file || plain.location);
}

// Runs with the local zone set through TZ, restored afterwards.
class InZone {
public:
    // Both members are filled before the body overwrites TZ. The flag is needed because qgetenv
    // gives an empty array both for an unset variable and for one set to nothing, and the two must
    // be restored differently.
    explicit InZone(const char* zone) : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        // The C library keeps the zone it last read, so it has to be told to read TZ again after
        // each change.
        tzset();
    }
    ~InZone() {
        if (had_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        // Without this the process would go on converting times in the test's zone even though the
        // variable has been restored.
        tzset();
    }

private:
    QByteArray previous_;
    bool had_;
};

TEST(TaskDetailRules, ShortDate) {
    PlatformLocalizationEngine::resetForTesting();
    // A named object, so the zone lasts until the end of the test. Baghdad is at UTC+3, which
    // turns 06:05Z into 09:05.
    InZone baghdad("Asia/Baghdad");
    EXPECT_EQ(text::shortDate(QStringLiteral("2025-03-07T06:05:00Z")), QStringLiteral("2025-03-07 09:05"));
    // Fractions of a second are accepted on input and do not show in the result.
    EXPECT_EQ(text::shortDate(QStringLiteral("2025-03-07T06:05:00.250Z")), QStringLiteral("2025-03-07 09:05"));
    // Text that does not parse as a date is returned unchanged, while a null string gives the
    // translated text for a date not set.
    EXPECT_EQ(text::shortDate(QStringLiteral("soon")), QStringLiteral("soon"));
    EXPECT_EQ(text::shortDate(QString()), PlatformLocalizationEngine::translate(u"taskDetailNotSet"));
}

TEST(TaskDetailRules, Labels) {
    PlatformLocalizationEngine::resetForTesting();
    const auto tr = [](const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); };
    EXPECT_EQ(text::assignmentModeLabel("ALL"), tr("taskHubAssignmentModeAll"));
    EXPECT_EQ(text::assignmentModeLabel("PARALLEL"), tr("taskHubAssignmentModeParallel"));
    EXPECT_EQ(text::assignmentModeLabel("SEQUENTIAL"), tr("taskHubAssignmentModeSequential"));
    EXPECT_EQ(text::assignmentModeLabel("ANY_ONE"), tr("taskHubAssignmentModeAnyOne"));
    // An unknown assignment mode falls back to the any-one label instead of showing its raw name.
    EXPECT_EQ(text::assignmentModeLabel("ROUND_ROBIN"), tr("taskHubAssignmentModeAnyOne"));
    for (const char* state : {"PENDING", "ACTIVE", "CLAIMED", "COMPLETED", "SKIPPED", "CANCELLED"}) {
        // Builds the expected key from the state: "PENDING" gives "P" plus "ending", hence
        // taskParticipantStatePending.
        QString key = QStringLiteral("taskParticipantState") + QString::fromLatin1(state).left(1) +
                      QString::fromLatin1(state).mid(1).toLower();
        EXPECT_EQ(text::participantStateLabel(QString::fromLatin1(state)), PlatformLocalizationEngine::translate(key)) << state;
    }
    // Unlike an unknown mode, an unknown participant state is shown as it came.
    EXPECT_EQ(text::participantStateLabel("WAITING"), QStringLiteral("WAITING"));
}

// Reduces the menu to its entry names in order, so that each comparison checks both which entries
// there are and how they are arranged.
QStringList entryNames(const PlatformTaskModel& task) {
    QStringList names;
    for (const auto& entry : taskDetailMenuEntries(task)) names << entry.name;
    return names;
}

// The same task is changed step by step, so each expectation builds on the state left by the one
// before. The participants entry needs no available action and is there throughout.
TEST(TaskDetailRules, ActionMenuEntries) {
    PlatformTaskModel task;
    task.availableActions = {QStringLiteral("START"), QStringLiteral("RELEASE"), QStringLiteral("VOID")};
    EXPECT_EQ(entryNames(task), (QStringList{"start", "release", "participants", "delegate", "route", "void"}));
    // The presence of a delegation is enough to turn "delegate" into "revoke_delegate"; its fields
    // are left at their defaults.
    task.activeDelegation = TaskDelegationModel{};
    EXPECT_EQ(entryNames(task), (QStringList{"start", "release", "participants", "revoke_delegate", "route", "void"}));
    // Advanced assignment removes release, both delegation entries and route, although RELEASE is
    // still among the available actions and the delegation is still set.
    task.advancedAssignmentEnabled = true;
    EXPECT_EQ(entryNames(task), (QStringList{"start", "participants", "void"}));
    task.availableActions.clear();
    EXPECT_EQ(entryNames(task), QStringList{"participants"});
    task.availableActions = {QStringLiteral("VOID")};
    const auto entries = taskDetailMenuEntries(task);
    // Void is the last entry, after participants, and is the one marked as dangerous.
    EXPECT_TRUE(entries.back().danger);
    EXPECT_EQ(entries.back().labelKey, QStringLiteral("taskVoidTitle"));
}

}  // namespace
}  // namespace nuvra
