/*
 * Types, taps and drags in a text field and checks its text, selection, caret and signals. The
 * fixture taps the field before each test to give it the keyboard, and keys then reach it through
 * the stage's input. Selection and caret are read back through input method queries.
 */
#include "stage/text_input.h"

#include <gmock/gmock.h>

#include "stage/stage.h"

namespace stage {
namespace {

class TextInputTest : public testing::Test {
protected:
    TextInputTest() { tap({290, 120}); }

    void tap(QPointF point) {
        input.press(0, point);
        input.release(0, point);
    }
    void hit(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        input.key({.key = key, .modifiers = modifiers, .text = text});
        input.key({.key = key, .modifiers = modifiers, .down = false});
    }
    // The unknown key carries no command of its own, so just the text counts.
    void type(const QString& text) { hit(Qt::Key_unknown, {}, text); }
    QString selection() const { return field.inputQuery(Qt::ImCurrentSelection).toString(); }
    QPointF caret() const { return field.inputQuery(Qt::ImCursorRectangle).toRectF().center(); }

    Stage stage;
    Input& input = stage.input();
    TextInput& field = stage.add<TextInput>("", QRectF(100, 100, 200, 40), TextStyle{.family = "Play", .size = 20});
};

TEST_F(TextInputTest, TypesAndErasesAtTheCaret) {
    QStringList heard;
    field.changed.listen([&](const QString& text) { heard << text; });
    field.setText("Rco");
    // setText leaves the caret at the end, so there is nothing here to delete, nor anything to
    // erase backwards after Home. Neither these keys nor setText itself are heard as changes.
    hit(Qt::Key_Delete);
    hit(Qt::Key_Home);
    hit(Qt::Key_Backspace);
    hit(Qt::Key_Right);
    type("i");
    hit(Qt::Key_Delete);
    hit(Qt::Key_End);
    hit(Qt::Key_Backspace);
    EXPECT_THAT(heard, testing::ElementsAre("Rico", "Rio", "Ri"));
}

TEST_F(TextInputTest, SelectsByKeysOrByDragging) {
    field.setText("Rico Vale");
    for (int letter = 0; letter < 4; ++letter) hit(Qt::Key_Left, Qt::ShiftModifier);
    // Kept as a point to press later, which holds because the same text is set again.
    const QPointF beforeVale = caret();
    hit(Qt::Key_X, Qt::ControlModifier);
    hit(Qt::Key_Home);
    hit(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "ValeRico ");

    field.setText("Rico Vale");
    input.press(0, beforeVale);
    // The finger ends left of the box and far below it, and still selects back to the start.
    input.move(0, {0, 400});
    input.release(0, {0, 400});
    EXPECT_EQ(selection(), "Rico ");
    type("Mc");
    EXPECT_EQ(field.text(), "McVale");
}

TEST_F(TextInputTest, CountsAndErasesWhatAReaderSeesAsOneCharacter) {
    field.setMaxLength(2);
    // The samples take from one to five UTF-16 units, but each counts as one for the limit, the
    // selection and the erasing. Of three typed, the third is cut off. Left also goes towards the
    // start of the text for the right-to-left letter.
    for (const QString character : {"ß", "車", "ש", "e\u0301", "🚗", "🇧🇷", "👩\u200D🔧"}) {
        field.setText({});
        type(character.repeated(3));
        EXPECT_EQ(field.text(), character.repeated(2));
        hit(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(selection(), character);
        hit(Qt::Key_End);
        hit(Qt::Key_Backspace);
        EXPECT_EQ(field.text(), character);
    }
}

TEST_F(TextInputTest, TakesAltGrLettersAndComposedTextButNoControlCharacters) {
    type("a\n\t\x1b");
    // Control with Alt stands for AltGr, so the key writes its letter instead of acting as a
    // shortcut.
    hit(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, "ą");
    // The second argument is text still being composed, which stays out of text() until it is
    // committed through the first.
    field.inputText({}, "くるま");
    EXPECT_EQ(field.text(), "aą");
    field.inputText("車", {});
    EXPECT_EQ(field.text(), "aą車");
}

TEST_F(TextInputTest, ALongLineScrollsToKeepTheCaretInTheBox) {
    type(QString(60, 'W'));
    EXPECT_NEAR(caret().x(), field.box().right(), 2);
    hit(Qt::Key_Home);
    EXPECT_NEAR(caret().x(), field.box().left(), 2);
}

TEST_F(TextInputTest, GivesUpTheKeyboardAndOnlyEnterSubmits) {
    int submitted = 0;
    field.submitted.listen([&](const QString&) { ++submitted; });
    // Return comes last, so that submitted is still 0 at the check in each round.
    const std::array<std::function<void()>, 3> ways{[&] { hit(Qt::Key_Escape); },
                                                    [&] {
                                                        tap({600, 400});
                                                    },
                                                    [&] { hit(Qt::Key_Return); }};
    for (const auto& leave : ways) {
        tap({290, 120});
        type("a");
        EXPECT_EQ(submitted, 0);
        leave();
        type("b");
        EXPECT_EQ(stage.clock().nextDue(), std::nullopt) << "the caret no longer blinks";
    }
    EXPECT_EQ(field.text(), "aaa");
    EXPECT_EQ(submitted, 1);
}

}  // namespace
}  // namespace stage
