#pragma once

#include <QSize>
#include <QString>

namespace platform {

enum class OS { IOS, BB, Android, CPU };

/// Facts about the machine.
struct Device {
    QString platformVersion;  ///< names the operating system: "IOS 17.2", "AND 14", "LINUX 12"
    QString architecture;     ///< "ARM" on phones and tablets
    QSize screenResolution;   ///< in device pixels, the larger side as the width

    /// The machine that this runs on.
    static Device current();

    /// `CPU` is any desktop.
    OS getOS() const;
    bool isArm() const { return architecture == "ARM"; }
};

}  // namespace platform
