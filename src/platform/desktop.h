#pragma once

#include "platform/services.h"
#include "platform/settings.h"

namespace platform {

/// The user's own folder for the stores.
QString defaultDataFolder();
/// "Quelvane" among the user's pictures.
QString defaultPicturesFolder();
/// "sounds" beside the program, where an installation puts it, or one folder up for the test programs.
QString soundsFolder();

struct DesktopOptions {
    QString dataFolder = defaultDataFolder();
    QString picturesFolder = defaultPicturesFolder();
    QString contentServer = settings().contentServer;
    bool audible = true;  ///< false leaves the audio device alone
};

/// The real services of a desktop. Its picture picker needs a QApplication.
std::unique_ptr<Services> desktopServices(const DesktopOptions& options);

}  // namespace platform
