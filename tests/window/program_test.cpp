/*
 * Runs the built game as a separate process and judges it from outside, by its screenshots, its
 * output and its exit code. The window tests wait for a log line or a picture before each next
 * step, click their way to the loading screen, and end the game by a close request or a signal.
 * The command line tests take the display away and check the answer and the code. The data folders
 * are temporary, so no run depends on files left by an earlier one.
 */
#include <csignal>

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "desktop.h"
#include "platform/settings.h"
#include "stage/stage.h"

namespace desktop {
namespace {

// Given in stage units, like the one below; `click` turns them into window pixels.
constexpr QPointF kStartButton(480, 584);
constexpr QPointF kTweakModeButton(250, 360);

/// Whether the stage, and nothing beside it, has been painted into a window of `size`.
bool showsTheStage(WId window, QSize size) {
    const QImage shot = screenshot(window);
    if (shot.size() != size) return false;
    // Finds where the stage lands in the window, then tests its middle row: the first and last
    // columns of the stage must be lit and the columns just outside black. If the stage begins at
    // column 0, there is nothing beside it to test. `right()` of a `QRect` is the last column
    // inside, so one more is the first outside.
    const QRect stageArea = stage::letterbox(stage::kArea.size(), size).mapRect(stage::kArea).toRect();
    const auto lit = [&](int x) { return shot.pixelColor(x, size.height() / 2) != Qt::black; };
    return lit(stageArea.left()) && lit(stageArea.right()) &&
           (stageArea.left() == 0 || (!lit(stageArea.left() - 1) && !lit(stageArea.right() + 1)));
}

void click(WId window, QSize size, QPointF onStage) {
    // Uses the same mapping as the picture check, so a click hits its button at whatever size the
    // window has.
    const QPoint pixel = stage::letterbox(stage::kArea.size(), size).map(onStage).toPoint();
    xdotool({"mousemove", "--window", QString::number(window), QString::number(pixel.x()), QString::number(pixel.y()),
             "click", "1"});
}

void expectOrderlyEnd(Program& game) {
    EXPECT_EQ(game.exitCode(), 0) << qPrintable(game.output());
    EXPECT_TRUE(game.prints("The game has ended")) << "it was given no moment to save";
}

void playToTheLoadingScreen(const QStringList& environment, const QString& painter) {
    // Declared before the game so that it is destroyed after it: the folder goes once the process
    // has been stopped.
    const QTemporaryDir data;
    Program game({"--data-dir", data.path()}, environment);
    const WId window = game.window();
    ASSERT_TRUE(game.prints(painter)) << qPrintable(game.output());

    const QSize wide(1500, 600);
    // Moved to the corner first, so that 1500 by 600 fits on the test server's screen of 1600 by
    // 1000.
    xdotool({"windowmove", QString::number(window), "0", "0", "windowsize", QString::number(window), "1500", "600"});
    ASSERT_TRUE(eventually([&] { return showsTheStage(window, wide); }));

    click(window, wide, kStartButton);
    ASSERT_TRUE(game.prints("Entering frame_modes")) << qPrintable(game.output());
    // The log is looked at before each click, so the clicking stops once the loading screen has
    // been entered.
    ASSERT_TRUE(eventually([&] {
        // Pressed again if the button was still on its way in.
        if (game.output().contains("Entering frame_loading")) return true;
        click(window, wide, kTweakModeButton);
        return false;
    }));
    EXPECT_TRUE(game.prints("frame_tweakmode")) << "the loading screen's timer runs with nobody touching the game";

    askToClose(window);
    expectOrderlyEnd(game);
}

TEST(Window, PlaysInSoftware) {
    playToTheLoadingScreen({"QUELVANE_GRAPHICS=software"}, "Painting in software");
}

TEST(Window, PlaysWithOpenGl) {
    playToTheLoadingScreen({"QUELVANE_GRAPHICS=opengl"}, "Painting with OpenGL");
}

TEST(Window, PlaysAtAnOddPixelRatioWhereOpenGlIsMissing) {
    // The second variable takes OpenGL away from Qt's X11 platform, so the game is asked for
    // OpenGL and must report software. The scale factor makes 1500 by 600 device pixels 1000 by
    // 400 in Qt's own units.
    playToTheLoadingScreen({"QUELVANE_GRAPHICS=opengl", "QT_XCB_GL_INTEGRATION=none", "QT_SCALE_FACTOR=1.5"},
                           "Painting in software");
}

TEST(Window, FillsTheScreenKeepsItsFolderToItselfAndEndsOnASignal) {
    const QTemporaryDir data;
    // Both rounds use the same data folder, so the second also shows that the first game gave the
    // folder up when it ended.
    for (const int signal : {SIGTERM, SIGINT}) {
        Program game({"--fullscreen", "--data-dir", data.path()});
        const WId window = game.window();
        ASSERT_NE(window, 0U) << qPrintable(game.output());
        ASSERT_TRUE(eventually([&] { return showsTheStage(window, {1600, 1000}); }));

        Program second({"--data-dir", data.path()});
        // The first game is still running here, so the second must refuse the folder and end by
        // itself.
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_TRUE(second.prints("already running on the data folder " + data.path()));

        game.send(signal);
        expectOrderlyEnd(game);
    }
}

TEST(CommandLine, AnswersWithoutADisplay) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QString answer;
    };
    const QTemporaryDir data;
    // The last case has nothing wrong in its arguments, so it gets as far as needing a display,
    // while the others are answered before that.
    for (const auto& [arguments, exitCode, answer] : std::vector<Case>{
             {{"--help"}, 0, "--data-dir <folder>"},
             {{"--version"}, 0, "quelvane " + platform::settings().version},
             {{"--turbo"}, 1, "turbo"},
             {{"saves"}, 1, "Unexpected argument 'saves'"},
             {{"--data-dir", ""}, 1, "needs a folder"},
             {{"--data-dir", data.path()}, 1, "There is no display"},
         }) {
        // Clears the display for this child alone; the test process keeps its own server.
        Program game(arguments, {"DISPLAY="});
        EXPECT_EQ(game.exitCode(), exitCode) << qPrintable(answer);
        EXPECT_THAT(game.output().toStdString(), testing::HasSubstr(answer.toStdString()));
    }
}

}  // namespace
}  // namespace desktop
