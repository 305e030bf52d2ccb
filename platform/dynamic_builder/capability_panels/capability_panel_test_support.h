/*
 * Hosts a single capability panel for a widget test and drives it through its controls. hosted()
 * gives the panel a callback that appends each changed definition to `changes` and then sets it on
 * the current panel, so an edit makes the full round trip before the test goes on. Tests act
 * through type(), choose() and press(), then read the outcome with lastEntry() or from `changes`.
 */
#pragma once

// Shared pieces of the capability tabs' widget tests.

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/presentation/builder_test_support.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace nuvra::dynamic_builder::testsupport {

// A panel whose every change is recorded and handed back to it, as the builder does.
class CapabilityPanelFixture : public BuilderFixture {
protected:
    template <typename Panel, typename... Args>
    std::unique_ptr<Panel> hosted(const DynamicDefinitionDTO& definition, bool readOnly, Args... args) {
        auto panel = std::make_unique<Panel>(
            [this, readOnly](const DynamicDefinitionDTO& d) {
                changes.append(d);
                // A change reported while the first panel is still being constructed finds
                // `current` null and is recorded without being handed back.
                if (current) current->setDefinition(d, readOnly);
            },
            args...);
        // This is set before setDefinition(), so a change reported during the first load also
        // comes back to the panel. Hosting a second panel redirects the hand-back to that one.
        current = panel.get();
        panel->resize(1000, 760);
        panel->setDefinition(definition, readOnly);
        panel->show();
        return panel;
    }

    // A definition with two fields and `capabilities` (JSON text) as its capability data.
    DynamicDefinitionDTO definitionWith(const char* capabilities) const {
        DynamicDefinitionDTO d = demo();
        d.capabilitiesData = Json::parse(capabilities);
        return d;
    }

    // Needs at least one recorded change. Use the reference before the next edit, because
    // appending to the list may move its elements.
    const Json& lastEntry(const char* key) const { return changes.back().capabilitiesData.at(key); }

    // The caret goes to the end first, so the text is appended: typing ".5" into a field that
    // holds "13" gives "13.5".
    static void type(design::NuvraTextField* field, const QString& text) {
        QWidget* editor = field->editor();
        editor->setFocus();
        if (QLineEdit* line = field->lineEdit()) line->end(false);
        if (QPlainTextEdit* multi = field->textEdit()) multi->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, text);
    }
    static void clearAndType(design::NuvraTextField* field, const QString& text) {
        if (QLineEdit* line = field->lineEdit()) {
            line->setFocus();
            line->selectAll();
            // Deleting with a key press counts as a user edit, whereas setText() would not emit
            // QLineEdit's textEdited signal.
            QTest::keyClick(line, Qt::Key_Backspace);
        }
        type(field, text);
    }
    // Chooses the shown option whose value is `value`, as a user would.
    template <typename T>
    static void choose(design::NuvraDropdown<T>* dropdown, const T& value) {
        // The signal carries a position among the shown options, so the search runs over that list
        // and not over a full one that may be longer.
        const auto& shown = dropdown->shownOptions();
        for (int i = 0; i < int(shown.size()); ++i) {
            if (shown[i].value == value) {
                emit dropdown->indexChosen(i);
                return;
            }
        }
        // This records a failure but does not stop the test, which carries on with the old choice.
        ADD_FAILURE() << "no such option";
    }
    static void press(design::NuvraButton* button) {
        // A failed assertion leaves just this helper; the calling test continues with the failure
        // recorded.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QList<DynamicDefinitionDTO> changes;
    // Not owned: the unique_ptr returned by hosted() owns the panel, so it must stay alive while
    // changes can still be reported.
    DynamicBuilderPanel* current = nullptr;
};

}  // namespace nuvra::dynamic_builder::testsupport
