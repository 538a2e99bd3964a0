#pragma once

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/calendar.h"
#include "platform/camera_roll.h"
#include "platform/device.h"
#include "platform/downloads.h"
#include "platform/lifecycle.h"
#include "platform/links.h"
#include "platform/picture_picker.h"
#include "platform/share_sheet.h"
#include "platform/stores.h"

namespace platform {

/// Everything the game asks of the machine. None is null; a test replaces those it wants to watch.
struct Services {
    std::unique_ptr<Stores> stores;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Downloads> downloads;
    std::unique_ptr<Links> links;
    std::unique_ptr<PicturePicker> picturePicker;
    std::unique_ptr<CameraRoll> cameraRoll;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<Calendar> calendar;
    Lifecycle lifecycle;
    Device device;

    /// Whether a service may call back at any moment.
    bool busy() const { return downloads->busy() || picturePicker->busy() || cameraRoll->busy(); }
};

}  // namespace platform
