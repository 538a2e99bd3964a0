/*
 * Describes the machine from what Qt reports, and tells the kind of system from the text made
 * here.
 */
#include "platform/device.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

QString systemName() {
    if (QSysInfo::productType() == "ios") return "IOS";
    if (QSysInfo::productType() == "android") return "AND";
    return QSysInfo::kernelType().toUpper();
}

QSize landscapeResolution(const QScreen* screen) {
    const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize();
    // A screen of 1080 by 2400 becomes 2400 by 1080. Without a screen the size stays invalid.
    return size.width() < size.height() ? size.transposed() : size;
}

}  // namespace

Device Device::current() {
    // "arm64" is shortened to "ARM", while "x86_64" stays as it is.
    const QString processor = QSysInfo::currentCpuArchitecture();
    return {.platformVersion = systemName() + ' ' + QSysInfo::productVersion(),
            .architecture = processor.startsWith("arm") ? "ARM" : processor,
            .screenResolution = landscapeResolution(QGuiApplication::primaryScreen())};
}

OS Device::getOS() const {
    // "LINUX 12" holds none of these names and so ends as `CPU`.
    if (platformVersion.contains("IOS")) return OS::IOS;
    if (platformVersion.contains("QNX")) return OS::BB;
    if (platformVersion.contains("AND")) return OS::Android;
    return OS::CPU;
}

}  // namespace platform
