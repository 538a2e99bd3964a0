#pragma once

#include "harness/hands.h"
#include "harness/words.h"

namespace harness {

/// The project's own scenarios, in the source tree.
QDir scenariosFolder();
/// The scenarios that between them take a picture of every screen, dialog and panel.
QFileInfoList tourScenarios();

/// Plays scenario steps on a rig of its own. A step that fails throws a `Failure` that begins with FILE:LINE.
class Script {
public:
    Script();

    Rig& rig() { return rig_; }
    Hands& hands() { return hands_; }

    void playFile(const QString& path);
    /// Plays steps given as text, one a line. Their files are relative to `scenariosFolder()`.
    void play(const QString& steps);

    /// Where `shot` puts its pictures; the working folder unless set.
    void setShotsFolder(const QDir& folder) { shots_ = folder; }
    /// From now on `shot` paints the screen and keeps nothing.
    void discardShots() { shots_.reset(); }

private:
    using Steps = std::map<QString, std::function<void(Words&)>>;

    Steps sceneSteps();
    Steps playingSteps();
    void playLines(const QString& text, const QString& source, const QDir& folder);
    void include(const QString& path);
    void store(Words& words);
    void block(Words& words);
    void key(Words& words);
    void event(Words& words);
    /// Lets up to `patience` pass until the check holds.
    void await(Words& words, base::Millis patience, std::size_t firstSound);
    void shot(const QString& file);

    Rig rig_;
    Hands hands_{rig_};
    Steps steps_;
    std::optional<QDir> shots_ = QDir();
    /// How many sounds had been started when the latest step that is no `expect` began, and when the one before did.
    std::size_t soundsBeforeLatest_ = 0;
    std::size_t soundsBeforePrevious_ = 0;
    int depth_ = 0;
};

}  // namespace harness
