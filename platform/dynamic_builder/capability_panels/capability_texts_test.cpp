// The pure pieces of the capability tabs: range texts, the range, method and
// milestone working copies, and the milestone preview.
#include "platform/common/clock.h"
#include "platform/dynamic_builder/capability_panels/method_draft.h"
#include "platform/dynamic_builder/capability_panels/milestone_draft.h"
#include "platform/dynamic_builder/capability_panels/milestone_texts.h"
#include "platform/dynamic_builder/capability_panels/reference_range_draft.h"
#include "platform/dynamic_builder/capability_panels/reference_range_texts.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// The range type keeps its default, which the summary prints as a normal range. A missing bound
// stays unset and is not taken as zero.
DynamicReferenceRangeDTO numericRange(std::optional<double> low, std::optional<double> high) {
    DynamicReferenceRangeDTO range;
    range.normalLow = low;
    range.normalHigh = high;
    return range;
}

TEST(ReferenceRangeTexts, SummaryLines) {
    DynamicReferenceRangeDTO critical = numericRange(13.5, 17.5);
    critical.criticalHigh = 20;
    DynamicReferenceRangeDTO qualitative;
    qualitative.rangeType = DynamicRangeType::qualitative;
    qualitative.acceptableValues = {"NEG", "TRACE"};
    // The copy keeps the acceptable values, so its case proves that an expected value is printed
    // in place of the list.
    DynamicReferenceRangeDTO expected = qualitative;
    expected.expectedValue = "NEGATIVE";
    // Whole numbers gain a decimal, so 10 prints as "10.0", and a missing bound prints as a dash.
    // The space before the unit stays when the unit is empty, which is why the second line ends in
    // a space. One critical bound is enough for the critical part: with just the upper limit of 20
    // it reads "< - / > 20.0".
    const struct {
        DynamicReferenceRangeDTO range;
        const char* unit;
        QString line;
    } cases[] = {
        {numericRange(13.5, 17.5), "g/dL", QStringLiteral("Normal: 13.5 .. 17.5 g/dL")},
        {numericRange(10, std::nullopt), "", QStringLiteral("Normal: 10.0 .. - ")},
        {critical, "g/dL", QStringLiteral("Normal: 13.5 .. 17.5 g/dL • Critical: < - / > 20.0")},
        {qualitative, "", QStringLiteral("Expected: NEG, TRACE")},
        {expected, "", QStringLiteral("Expected: NEGATIVE")},
    };
    for (const auto& c : cases) EXPECT_EQ(range_texts::summaryLine(c.range, QString::fromLatin1(c.unit)), c.line);
}

TEST(ReferenceRangeTexts, ApplicabilityLineOnlyForRestrictions) {
    RangeApplicabilityDTO any;
    EXPECT_FALSE(range_texts::applicabilityLine(any));
    RangeApplicabilityDTO onlyMax;
    // A maximum age without a minimum gives no line, and neither does a method code, so the two
    // together still count as no shown restriction.
    onlyMax.ageMax = 65;
    onlyMax.methodCode = "ELISA";
    EXPECT_FALSE(range_texts::applicabilityLine(onlyMax));
    RangeApplicabilityDTO full;
    full.sex = "MALE";
    full.ageMin = 18;
    full.specimenType = "SERUM";
    // With a minimum of 18 and no maximum, the age ends in an open dash, "18.0-", and the unit
    // falls back to YEARS.
    EXPECT_EQ(range_texts::applicabilityLine(full), QStringLiteral("Applicability: Sex=MALE • Age=18.0- YEARS • Specimen=SERUM"));
    full.ageMax = 65.5;
    full.ageUnit = "MONTHS";
    EXPECT_EQ(range_texts::applicabilityLine(full),
              QStringLiteral("Applicability: Sex=MALE • Age=18.0-65.5 MONTHS • Specimen=SERUM"));
}

TEST(ReferenceRangeTexts, TargetFieldOptionLabels) {
    // Builds a field from the four texts the label depends on, so each case below fits on one
    // line.
    const auto label = [](const char* ar, const char* en, const char* code, const char* unit) {
        DynamicFieldDefinitionDTO f;
        f.nameAr = QString::fromUtf8(ar);
        f.nameEn = QString::fromUtf8(en);
        f.fieldCode = QString::fromUtf8(code);
        f.unit = QString::fromUtf8(unit);
        return range_texts::targetFieldOptionLabel(f);
    };
    EXPECT_EQ(label("هيموغلوبين", "Hemoglobin", "HGB", "g/dL"), QStringLiteral("هيموغلوبين (Hemoglobin) [HGB] - g/dL"));
    // Names are trimmed before they are compared: " Same " and "Same" are then equal, so the name
    // appears once and without brackets. The empty unit leaves out the dash as well.
    EXPECT_EQ(label(" Same ", "Same", "S", ""), QStringLiteral("Same [S]"));
    // With no Arabic name the English one stands alone, and the code is trimmed too.
    EXPECT_EQ(label("", " Only ", " C ", ""), QStringLiteral("Only [C]"));
    // With neither name, the code serves as the name and still appears in the brackets.
    EXPECT_EQ(label("", "", "CODE", "mm"), QStringLiteral("CODE [CODE] - mm"));
}

class RangeDraft : public ::testing::Test {
protected:
    // A fixed time lets the tests compare generated start dates and ids exactly.
    ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC)};
};

// toRange() starts from the edited range and lays the draft's texts over it. Values the draft is
// not given here, such as the version, status, end date and custom conditions, must come through
// unchanged.
TEST_F(RangeDraft, ApplyBuildsTheRangeOverTheEditedOne) {
    DynamicReferenceRangeDTO edited;
    edited.id = "r-1";
    edited.version = "2.0";
    edited.status = "DRAFT";
    edited.effectiveTo = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    edited.applicability.customConditions = Json{{"pregnant", true}};
    ReferenceRangeDraft draft = ReferenceRangeDraft::from(edited, {});
    EXPECT_EQ(draft.targetFieldCode, "");
    // Text that is not a number leaves the bound unset; it does not become 0 and does not stop the
    // save. The next line shows that spaces around a number do no harm.
    draft.normalLow = " abc ";
    draft.normalHigh = " 17.5 ";
    draft.criticalLow = "7";
    draft.ageMin = "18";
    // Blank texts do not all end alike: the specimen type gets no value, while the expected value
    // below compares equal to an empty text.
    draft.specimenType = "  ";
    draft.methodCode = " ELISA ";
    draft.expectedValue = "  ";
    draft.unitOverride = " mmol/L ";
    const DynamicReferenceRangeDTO range = draft.toRange(edited, clock.now());
    EXPECT_EQ(range.id, "r-1");
    EXPECT_EQ(range.version, "2.0");
    EXPECT_EQ(range.status, "DRAFT");
    EXPECT_FALSE(range.normalLow);
    EXPECT_EQ(range.normalHigh, 17.5);
    EXPECT_EQ(range.criticalLow, 7.0);
    EXPECT_EQ(range.applicability.ageMin, 18.0);
    EXPECT_FALSE(range.applicability.specimenType);
    EXPECT_EQ(range.applicability.methodCode, "ELISA");
    EXPECT_EQ(range.applicability.customConditions, (Json{{"pregnant", true}}));
    EXPECT_EQ(range.expectedValue, "");
    EXPECT_EQ(range.unitOverride, "mmol/L");
    EXPECT_EQ(range.effectiveTo, edited.effectiveTo);
    // The edited range had no start date, so the given time is used. The assertion comes first
    // because the next line dereferences the optional.
    ASSERT_TRUE(range.effectiveFrom);
    EXPECT_EQ(*range.effectiveFrom, clock.now());

    // A start date that is already there wins over the clock, so editing a range does not move its
    // start.
    edited.effectiveFrom = QDateTime(QDate(2025, 5, 5), QTime(8, 0));
    EXPECT_EQ(draft.toRange(edited, clock.now()).effectiveFrom, edited.effectiveFrom);
    // Without an id, one is made from the given time in milliseconds since the epoch: at 1000 it
    // would be "range-1000".
    edited.id.clear();
    EXPECT_EQ(draft.toRange(edited, clock.now()).id, QStringLiteral("range-") + QString::number(clock.now().toMSecsSinceEpoch()));
}

TEST_F(RangeDraft, AcceptableValuesAreTrimmedAndExactDuplicatesSkipped) {
    ReferenceRangeDraft draft;
    // The steps share one draft, so each row starts from the list the row before left behind. A
    // value that is added clears the input; a refused one stays there as typed. " PASS " is stored
    // as "PASS", a second "PASS" is refused, "pass" counts as new because case matters, and blanks
    // are refused.
    const struct {
        const char* typed;
        QStringList values;
        const char* left;
    } steps[] = {
        {" PASS ", {"PASS"}, ""},
        {"PASS", {"PASS"}, "PASS"},
        {"pass", {"PASS", "pass"}, ""},
        {"   ", {"PASS", "pass"}, "   "},
    };
    for (const auto& step : steps) {
        draft.newAcceptableValue = QString::fromLatin1(step.typed);
        draft.addAcceptableValue();
        EXPECT_EQ(draft.acceptableValues, step.values) << step.typed;
        EXPECT_EQ(draft.newAcceptableValue, QString::fromLatin1(step.left)) << step.typed;
    }
}

TEST(MethodDraftTest, NewMethodsAreNumberedAndEditsKeepWhatTheDialogDoesNotShow) {
    // The argument is the number of methods already there, and the code takes the next number: 0
    // gives METHOD_1 and 1 gives METHOD_2.
    EXPECT_EQ(MethodDraft::newMethod(0).code, "METHOD_1");
    EXPECT_EQ(MethodDraft::newMethod(1).code, "METHOD_2");
    EXPECT_TRUE(MethodDraft::newMethod(0).isActive);

    // The names in two further languages, the end date and the inactive flag are not touched
    // through the draft, so they must be taken from the stored method on saving.
    MethodDefinitionDTO stored;
    stored.code = "ASTM_C39";
    stored.nameKu = QStringLiteral("کوردی");
    stored.nameTr = QStringLiteral("Türkçe");
    stored.effectiveTo = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
    stored.isActive = false;
    stored.unitOverride = "psi";
    MethodDraft draft = MethodDraft::from(stored);
    EXPECT_EQ(draft.unitOverride, "psi");
    draft.code = " ASTM_C39M ";
    // Blank optional texts are saved as no value, so clearing the override removes "psi" instead
    // of storing spaces.
    draft.unitOverride = "  ";
    draft.unitOverrideJustification = "  ";
    const QDateTime now(QDate(2026, 3, 4), QTime(9, 30));
    const MethodDefinitionDTO saved = draft.toMethod(stored, now);
    EXPECT_EQ(saved.code, "ASTM_C39M");
    EXPECT_EQ(saved.nameKu, stored.nameKu);
    EXPECT_EQ(saved.nameTr, stored.nameTr);
    EXPECT_EQ(saved.effectiveTo, stored.effectiveTo);
    EXPECT_FALSE(saved.isActive);
    EXPECT_FALSE(saved.unitOverride);
    EXPECT_FALSE(saved.unitOverrideJustification);
    // The stored method had no start date, so the time passed in becomes its start.
    EXPECT_EQ(saved.effectiveFrom, now);
}

TEST(MethodDraftTest, SavingPlacesTheMethodAndSetsAnEmptyDefault) {
    MethodologyCapabilityDTO capability;
    // The assignment names a method that is not in the list, which lets the end of the test show
    // that saving and removing methods leave assignments alone.
    TestMethodAssignmentDTO assignment;
    assignment.methodCode = "A";
    capability.assignments = {assignment};
    MethodDefinitionDTO a = MethodDraft::newMethod(0);
    // No index means a new method, which is appended. The default was empty, so it takes the code
    // of this first method.
    capability = withSavedMethod(capability, a, std::nullopt);
    EXPECT_EQ(capability.defaultMethodCode, "METHOD_1");
    MethodDefinitionDTO renamed = a;
    renamed.code = "RENAMED";
    // A valid index replaces the method in place, so the count stays at 1. The default already had
    // a value and keeps it, even though the method's code has changed.
    capability = withSavedMethod(capability, renamed, 0);
    ASSERT_EQ(capability.methods.size(), 1);
    EXPECT_EQ(capability.methods[0].code, "RENAMED");
    EXPECT_EQ(capability.defaultMethodCode, "METHOD_1");
    // An index past the end appends instead of failing, so the list now holds RENAMED and
    // METHOD_1.
    capability = withSavedMethod(capability, a, 9);
    EXPECT_EQ(capability.methods.size(), 2);
    // Removing index 0 takes out RENAMED. The default names the method that remains, so it stays.
    capability = withoutMethod(capability, 0);
    EXPECT_EQ(capability.methods.size(), 1);
    EXPECT_EQ(capability.defaultMethodCode, "METHOD_1");
    EXPECT_EQ(capability.assignments.size(), 1);
}

TEST(MethodTexts, LabelsFallBackToTheCode) {
    MethodDefinitionDTO method;
    method.code = "ASTM_C39";
    method.standard = "ASTM";
    method.version = "2024.1";
    // With no names set, the code takes the name's place after the standard.
    EXPECT_EQ(method_texts::optionLabel(method, "ar"), "ASTM - ASTM_C39 (v2024.1)");
    // The space after the code is there even when no description or unit override follows.
    EXPECT_EQ(method_texts::tileSubtitle(method), "Code: ASTM_C39 ");
    method.nameAr = QStringLiteral("ضغط");
    method.nameEn = "Compression";
    method.description = "Cylinders";
    method.unitOverride = "psi";
    EXPECT_EQ(method_texts::tileTitle(method, "en"), QStringLiteral("ASTM • Compression"));
    // A language without a name of its own falls back to Arabic here, although an English name is
    // also set.
    EXPECT_EQ(method_texts::tileTitle(method, "ku"), QStringLiteral("ASTM • ضغط"));
    EXPECT_EQ(method_texts::tileSubtitle(method), QStringLiteral("Code: ASTM_C39 • Cylinders • Override Unit: psi"));
}

TEST(MilestoneDraftTest, SavingANewRuleWithOnlyAKey) {
    // No custom fields are given, so these are just the built-in anchors.
    const auto anchors = LifecycleAnchorRegistry::resolveAnchors(QList<DynamicFieldDefinitionDTO>{});
    MilestoneDraft draft = MilestoneDraft::forNew(anchors);
    // A rule needs a key. Without one, or with blanks alone, toRule() returns nothing, and that is
    // how a caller can tell the draft cannot be saved.
    EXPECT_FALSE(draft.toRule(std::nullopt));
    draft.milestoneKey = "   ";
    EXPECT_FALSE(draft.toRule(std::nullopt));
    draft.milestoneKey = " 7D ";
    // A blank completion event does not stay blank: the saved rule has RESULT_VERIFIED.
    draft.completionEvent = "  ";
    const auto rule = draft.toRule(std::nullopt);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->milestoneKey, "7D");
    // From here on the checks cover what a user gets by typing a key and nothing else.
    EXPECT_EQ(rule->dueOffsetDays, 7);
    EXPECT_EQ(rule->dueOffsetHours, 0);
    EXPECT_EQ(rule->anchorCode, "TEST_STARTED");
    EXPECT_EQ(rule->anchorType, AnchorType::event);
    // The members are hours, days and channel in that order, so this is one in-app reminder 24
    // hours before the due time.
    EXPECT_EQ(rule->reminders, (QList<PreDueReminderDTO>{{24, 0, QStringLiteral("IN_APP")}}));
    EXPECT_EQ(rule->completionEvent, "RESULT_VERIFIED");
    EXPECT_EQ(rule->recipientResolver, RecipientResolverType::assignedAnalyst);
    EXPECT_FALSE(rule->customRole);
    EXPECT_EQ(rule->channels, QStringList{"IN_APP"});
}

TEST(MilestoneDraftTest, DueTextsAreSignedWholeNumbersOrZero) {
    MilestoneDraft draft = MilestoneDraft::forNew({});
    // The key has to be set, because the loop dereferences the rule without checking it.
    draft.milestoneKey = "K";
    const struct {
        // Signs and surrounding spaces are accepted. Text that is not a whole number gives 0
        // instead of blocking the save, so "4.5" becomes 0 and is not rounded to 4 or 5.
        const char* text;
        int value;
    } cases[] = {{"+7", 7}, {"-2", -2}, {" 4 ", 4}, {"4.5", 0}, {"x", 0}, {"", 0}};
    for (const auto& c : cases) {
        draft.dueDays = QString::fromLatin1(c.text);
        draft.dueHours = QString::fromLatin1(c.text);
        const auto rule = draft.toRule(std::nullopt);
        EXPECT_EQ(rule->dueOffsetDays, c.value) << c.text;
        EXPECT_EQ(rule->dueOffsetHours, c.value) << c.text;
    }
}

TEST(MilestoneDraftTest, EditingKeepsTheRoleAndChannelsAndReminderChoicesResetDays) {
    LifecycleReminderRuleDTO stored;
    stored.milestoneKey = "28D";
    stored.recipientResolver = RecipientResolverType::customRole;
    stored.customRole = "QA_LEAD";
    stored.channels = {"EMAIL"};
    stored.reminders = {{0, 2, QStringLiteral("EMAIL")}};
    MilestoneDraft draft = MilestoneDraft::forRule(stored);
    // Saving an untouched draft must give back the same recipient, role, channels and reminders,
    // or opening and applying the dialog would alter the rule.
    const auto unchanged = draft.toRule(stored);
    EXPECT_EQ(unchanged->recipientResolver, RecipientResolverType::customRole);
    EXPECT_EQ(unchanged->customRole, "QA_LEAD");
    EXPECT_EQ(unchanged->channels, QStringList{"EMAIL"});
    EXPECT_EQ(unchanged->reminders, stored.reminders);

    // Choosing hours replaces the whole offset: a reminder of 2 days becomes 12 hours with 0 days,
    // not 2 days and 12 hours. The channel stays.
    draft.setReminderHours(0, 12);
    EXPECT_EQ(draft.reminders[0], (PreDueReminderDTO{12, 0, QStringLiteral("EMAIL")}));
    draft.setReminderChannel(0, "PUSH");
    EXPECT_EQ(draft.reminders[0], (PreDueReminderDTO{12, 0, QStringLiteral("PUSH")}));
    // An added reminder starts at 2 hours by SMS and goes to the end of the list.
    draft.addReminder();
    EXPECT_EQ(draft.reminders[1], (PreDueReminderDTO{2, 0, QStringLiteral("SMS")}));
    draft.removeReminder(0);
    EXPECT_EQ(draft.reminders.size(), 1);

    const QList<LifecycleReminderRuleDTO> rules{stored};
    // Index 0 replaces the one rule, so the size stays 1. Index 5 is outside the list, so the rule
    // is appended and the size becomes 2.
    EXPECT_EQ(withSavedRule(rules, *unchanged, 0).size(), 1);
    EXPECT_EQ(withSavedRule(rules, *unchanged, 5).size(), 2);
}

TEST(MilestoneDraftTest, ChoosingAnAnchorTakesTheTypeOfTheFirstWithThatCode) {
    DynamicFieldDefinitionDTO cast;
    cast.fieldCode = "CAST";
    cast.dataType = "DATE";
    DynamicFieldDefinitionDTO clash;
    // This field takes the code of a built-in event on purpose, so that two anchors of different
    // types share it.
    clash.fieldCode = "TEST_STARTED";
    clash.dataType = "DATETIME";
    const auto anchors = LifecycleAnchorRegistry::resolveAnchors(QList<DynamicFieldDefinitionDTO>{cast, clash});
    MilestoneDraft draft = MilestoneDraft::forNew(anchors);
    draft.chooseAnchor("CAST", anchors);
    EXPECT_EQ(draft.anchorType, AnchorType::customField);
    draft.chooseAnchor("SAMPLE_RECEIVED", anchors);
    EXPECT_EQ(draft.anchorType, AnchorType::event);
    // Both the event and the field match this code. The event is found first, so the type is
    // event; CAST above has no such rival and gives a custom field.
    draft.chooseAnchor("TEST_STARTED", anchors);
    EXPECT_EQ(draft.anchorType, AnchorType::event);
}

TEST(MilestoneTexts, LabelsNodesAndWidthRule) {
    // The label shows whichever part is set: 24 hours print as "24h" and are not turned into a
    // day, while 2 days print as "2d".
    EXPECT_EQ(milestone_texts::offsetLabel({24, 0, "IN_APP"}), "24h");
    EXPECT_EQ(milestone_texts::offsetLabel({0, 2, "IN_APP"}), "2d");
    EXPECT_EQ(milestone_texts::reminderChipText({0, 2, "SMS"}, "before"), "before 2d (SMS)");
    LifecycleReminderRuleDTO rule;
    rule.milestoneKey = "7D";
    rule.anchorCode = "CAST";
    rule.dueOffsetDays = 7;
    rule.dueOffsetHours = 4;
    rule.reminders = {{0, 2, "SMS"}, {24, 0, "EMAIL"}};
    rule.recipientResolver = RecipientResolverType::facilityAdmin;
    EXPECT_EQ(milestone_texts::dueText(rule, "days"), "+7 days +4h");
    // Zero hours are left out of the text, so "+7 days +4h" shrinks to "+7 days".
    rule.dueOffsetHours = 0;
    EXPECT_EQ(milestone_texts::dueText(rule, "days"), "+7 days");
    // The key is the title until the rule has a name; the Arabic name then takes over.
    EXPECT_EQ(milestone_texts::title(rule), "7D");
    rule.nameAr = QStringLiteral("سبعة");
    EXPECT_EQ(milestone_texts::title(rule), QStringLiteral("سبعة"));

    const auto nodes = milestone_texts::timelineNodes(rule);
    // Tags and texts are collected into lists so that a missing, extra or misplaced node fails the
    // comparison as a whole.
    QStringList tags, texts;
    for (const auto& node : nodes) {
        tags << node.tag;
        texts << node.text;
    }
    // The nodes run from the anchor at "0h" through the reminders and the due time to the
    // cancelling event: 1 + 2 + 1 + 1 = 5. Reminders carry a minus because they count back from
    // the due time, not from the anchor. Here their list order is also their time order, 48 hours
    // before and then 24.
    EXPECT_EQ(tags, (QStringList{"0h", "-2d", "-24h", "+7d", "Event"}));
    EXPECT_EQ(texts, (QStringList{"Anchor: CAST", QStringLiteral("🔔 Reminder (SMS)"), QStringLiteral("🔔 Reminder (EMAIL)"),
                                  QStringLiteral("🎯 DUE (facilityAdmin)"), QStringLiteral("🛑 Cancel on: RESULT_VERIFIED")}));

    // The limit itself still stacks the preview below the cards; it moves beside them from 801.
    EXPECT_FALSE(milestone_texts::previewBesideCards(800));
    EXPECT_TRUE(milestone_texts::previewBesideCards(801));
    EXPECT_EQ(milestone_texts::anchorOptionLabel({"TEST_STARTED", QStringLiteral("بدء"), "Started", "EVENT"}),
              QStringLiteral("بدء (EVENT)"));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
