/*
 * Puts together the services of a desktop and works out the folders they use. `desktopServices`
 * fills one `Services` from the options. Its share sheet has no way of its own to open a page and
 * goes through the links of the same object.
 */
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>

#include "base/log.h"
#include "platform/desktop/file_picker.h"
#include "platform/desktop/http_downloads.h"
#include "platform/desktop/no_adverts.h"
#include "platform/desktop/picture_folder.h"
#include "platform/desktop/speaker.h"
#include "platform/desktop/web_share.h"

namespace platform {
namespace {

class DesktopLinks final : public Links {
public:
    void open(const QUrl& link) override {
        // Only the scheme is logged, so the address and text of a mail link stay out of the log.
        if (!QDesktopServices::openUrl(link)) qCWarning(trace) << "Nothing opens" << link.scheme() << "links here.";
    }
};

class SystemCalendar final : public Calendar {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace

QString defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quelvane";
}

QString defaultPicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // With no pictures folder the result stays empty, not "/Quelvane" at the root, and
    // `PictureFolder` then counts as unavailable.
    return pictures.isEmpty() ? QString() : pictures + "/Quelvane";
}

QString soundsFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    // The first place that exists wins. A program in /usr/bin with no "sounds" beside it gets
    // /usr/share/quelvane/sounds.
    for (const char* place : {"sounds", "../share/quelvane/sounds", "../sounds"}) {
        if (program.exists(place)) return program.filePath(place);
    }
    return program.filePath("sounds");
}

std::unique_ptr<Services> desktopServices(const DesktopOptions& options) {
    auto services = std::make_unique<Services>();
    services->stores = std::make_unique<Stores>(options.dataFolder);
    // Without a `Speaker` no audio device is opened.
    services->audio = std::make_unique<Audio>(soundsFolder(), options.audible ? std::make_unique<Speaker>() : nullptr);
    services->downloads = std::make_unique<HttpDownloads>(options.contentServer);
    services->links = std::make_unique<DesktopLinks>();
    services->picturePicker = std::make_unique<FilePicker>();
    services->cameraRoll = std::make_unique<PictureFolder>(options.picturesFolder);
    services->adverts = std::make_unique<NoAdverts>();
    // The lambda refers to the member, not to what it holds now, so links put there later are used
    // as well. The `Services` must outlive its use; handing on the returned pointer does not move
    // it.
    services->shareSheet =
        std::make_unique<WebShare>([&links = services->links](const QUrl& page) { links->open(page); });
    services->calendar = std::make_unique<SystemCalendar>();
    services->device = Device::current();
    return services;
}

}  // namespace platform
