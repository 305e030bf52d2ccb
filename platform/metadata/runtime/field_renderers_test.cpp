/*
 * Checks the controls that the registered renderers build, and the form that puts them together.
 * Most tests render one field through the fixture, inspect the control, then act on it and look at
 * what was reported. The last test starts from attribute definitions instead and follows them
 * through schema, form and factory to the finished widgets.
 */
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/metadata/forms/metadata_form_engine.h"
#include "platform/metadata/runtime/field_renderer_registry.h"
#include "platform/metadata/runtime/metadata_field_factory.h"
#include "platform/metadata/services/dynamic_attributes_platform_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::metadata {
namespace {

using Reported = QList<std::pair<QString, QVariant>>;

// Renders single fields and gathers each reported key and value in order, so a test can check both
// what was reported and that nothing was.
class FieldRenderers : public ::testing::Test {
protected:
    // Looking up a renderer never fills the registry, so the defaults must be in place before each
    // test; after the first time this does nothing.
    void SetUp() override { FieldRendererRegistry::initDefaults(); }

    QWidget* render(const QString& typeName, MetadataFieldConfig config, const QVariant& value = {}) {
        const auto renderer = FieldRendererRegistry::getRenderer(typeName);
        EXPECT_TRUE(renderer.has_value()) << typeName.toStdString();
        // A failed EXPECT does not stop the function, so this keeps an empty optional from being
        // used; the caller's null check then ends the test.
        if (!renderer) return nullptr;
        return (*renderer)(&host, config, value, [this](const QString& key, const QVariant& v) { reported.append({key, v}); });
    }

    QWidget host;
    Reported reported;
};

// The label has capitals and a space while the key is "weight", so a mix-up of the two shows, as
// does a hint that is not in lower case.
MetadataFieldConfig config(MetadataFieldType type, std::optional<QStringList> options = std::nullopt) {
    return {QStringLiteral("weight"), QStringLiteral("Body Weight"), type, std::move(options)};
}

TEST_F(FieldRenderers, EightDefaultsFoundInAnyCase) {
    // A second call after the one in the fixture; the list below would show doubled names if it
    // registered again.
    FieldRendererRegistry::initDefaults();
    EXPECT_EQ(FieldRendererRegistry::registeredNames(),
              (QStringList{"text", "number", "decimal", "select", "date", "boolean", "entity_reference", "lookup"}));
    EXPECT_TRUE(FieldRendererRegistry::getRenderer(QStringLiteral("SELECT")).has_value());
    EXPECT_TRUE(FieldRendererRegistry::getRenderer(QStringLiteral("Entity_Reference")).has_value());
    EXPECT_FALSE(FieldRendererRegistry::getRenderer(QStringLiteral("file")).has_value());
}

TEST_F(FieldRenderers, TextLikeFieldsShowTheValueAndReportTypedText) {
    const struct {
        const char* typeName;
        const char* hint;
    } cases[] = {
        {"text", "Enter body weight"},
        {"number", "Enter body weight"},
        {"decimal", "Enter body weight"},
        {"entity_reference", "Enter or select body weight"},
        {"lookup", "Lookup or type body weight"},
    };
    for (const auto& c : cases) {
        reported.clear();
        // The renderer is picked by name alone, so the configured type can stay text in all five
        // cases. The number 72.5 must appear as the text "72.5".
        auto* field = qobject_cast<design::NuvraTextField*>(render(c.typeName, config(MetadataFieldType::text), 72.5));
        ASSERT_NE(field, nullptr) << c.typeName;
        EXPECT_EQ(field->params().label, "Body Weight");
        EXPECT_EQ(field->params().hint, QString::fromLatin1(c.hint)) << c.typeName;
        EXPECT_EQ(field->text(), "72.5") << c.typeName;
        // Emptied first so that the typed digits are not added to "72.5". Only the last report is
        // checked, whatever was reported on the way.
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), QStringLiteral("80"));
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last().first, "weight");
        // Typed digits are reported as text, never parsed.
        EXPECT_EQ(reported.last().second.typeId(), QMetaType::QString) << c.typeName;
        EXPECT_EQ(reported.last().second.toString(), "80");
    }
    auto* absent = qobject_cast<design::NuvraTextField*>(render("text", config(MetadataFieldType::text)));
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(absent->text(), "");
}

TEST_F(FieldRenderers, SelectShowsItsFirstOptionButReportsOnlyAChoice) {
    // The dropdown is a class template, which cannot carry Qt's meta-object macro, so a
    // dynamic_cast is used in place of qobject_cast.
    auto* select = dynamic_cast<design::NuvraDropdown<QString>*>(
        render("select", config(MetadataFieldType::select, QStringList{"Low", "High"})));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->shownText(), "Low");
    EXPECT_TRUE(reported.isEmpty());
    select->comboBox()->setCurrentIndex(1);
    // The signal is emitted by hand to stand for a user's choice. Exactly one report must come
    // from this and the index change together.
    emit select->indexChosen(1);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].second.toString(), "High");

    auto* chosen = dynamic_cast<design::NuvraDropdown<QString>*>(
        render("select", config(MetadataFieldType::select, QStringList{"Low", "High"}), QStringLiteral("High")));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->shownText(), "High");

    // With no options and no value the control is still built, only with nothing to choose.
    auto* empty = dynamic_cast<design::NuvraDropdown<QString>*>(render("select", config(MetadataFieldType::select)));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->shownOptions().empty());
}

TEST_F(FieldRenderers, DateShowsOnlyADateTimeValue) {
    auto* withDate = qobject_cast<design::NuvraDatePicker*>(
        render("date", config(MetadataFieldType::date), QDateTime(QDate(2024, 5, 6), QTime(7, 0))));
    ASSERT_NE(withDate, nullptr);
    EXPECT_EQ(withDate->params().value, QDate(2024, 5, 6));
    // The same day as above, but given as text: the picker is built and stays without a date.
    auto* fromText =
        qobject_cast<design::NuvraDatePicker*>(render("date", config(MetadataFieldType::date), QStringLiteral("2024-05-06")));
    ASSERT_NE(fromText, nullptr);
    EXPECT_FALSE(fromText->params().value.has_value());
    // Calls the picker's callback directly, so no calendar has to be opened.
    fromText->params().onChanged(QDate(2025, 1, 2));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].second.toDateTime().date(), QDate(2025, 1, 2));
}

TEST_F(FieldRenderers, BooleanIsCheckedOnlyByTrue) {
    // The text "true" would convert to a true boolean, so this fails if the renderer drops its
    // type check.
    auto* fromText = qobject_cast<QCheckBox*>(render("boolean", config(MetadataFieldType::boolean), QStringLiteral("true")));
    ASSERT_NE(fromText, nullptr);
    EXPECT_EQ(fromText->text(), "Body Weight");
    EXPECT_FALSE(fromText->isChecked());
    auto* fromTrue = qobject_cast<QCheckBox*>(render("boolean", config(MetadataFieldType::boolean), true));
    ASSERT_NE(fromTrue, nullptr);
    EXPECT_TRUE(fromTrue->isChecked());
    fromTrue->click();
    // One report in all: ticking the box while building it is not reported, only the click is.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].second, QVariant(false));
}

TEST_F(FieldRenderers, FormBuildsEachFieldThroughTheFactory) {
    // Each row gives code, display name, category, data type and configuration, in that order.
    // DATETIME must become a date picker, SELECT a dropdown, and MULTI_SELECT and JSON text
    // fields.
    const auto schema = DynamicAttributesPlatformService::buildSchemaFromDefinitions({
        {QStringLiteral("born"), QStringLiteral("Born"), QStringLiteral("Identity"), QStringLiteral("DATETIME"), {}},
        {QStringLiteral("tags"), QStringLiteral("Tags"), QStringLiteral("Identity"), QStringLiteral("MULTI_SELECT"), {}},
        {QStringLiteral("blob"), QStringLiteral("Blob"), QStringLiteral(""), QStringLiteral("JSON"), {}},
        {QStringLiteral("size"), QStringLiteral("Size"), QStringLiteral(""), QStringLiteral("SELECT"),
         Json{{"options", {"S", "M"}}}},
    });
    Reported changes;
    MetadataFormRenderer form(schema, QVariantMap{{QStringLiteral("tags"), QStringLiteral("a,b")}},
                              [&](const QString& key, const QVariant& value) {
                                  changes.append({key, value});
                              });
    EXPECT_EQ(form.findChildren<design::NuvraDatePicker*>().size(), 1);
    const auto texts = form.findChildren<design::NuvraTextField*>();
    ASSERT_EQ(texts.size(), 2);
    // The fields keep the order of the definitions, so the first text field is "tags" with its
    // given value and the second is "blob", which has none.
    EXPECT_EQ(texts[0]->text(), "a,b");
    EXPECT_EQ(texts[1]->text(), "");
    // Searches for the dropdown's base class, since findChildren needs a type with Qt's
    // meta-object data.
    const auto selects = form.findChildren<design::DropdownView*>();
    ASSERT_EQ(selects.size(), 1);
    EXPECT_EQ(selects[0]->viewParams().optionLabels, (QStringList{"S", "M"}));
    EXPECT_EQ(selects[0]->shownText(), "S");
    QStringList titles;
    // Only direct children are taken, which picks out the section titles and leaves out labels
    // nested deeper. The empty category appears as "General Attributes".
    for (auto* label : form.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) titles << label->text();
    EXPECT_EQ(titles, (QStringList{"Identity", "General Attributes"}));
    // Typing in the second of two text fields shows that each one reports under its own key.
    QTest::keyClicks(texts[1]->lineEdit(), QStringLiteral("x"));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().first, "blob");
}

}  // namespace
}  // namespace nuvra::metadata
