#pragma once

#include <QBackingStore>

#include "app/window/presenter.h"

namespace app {

/// Needs no graphics card, and sends the display only the pixels that changed.
class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(QWindow& window);

    void present(stage::Stage& stage, Extent extent) override;

private:
    QWindow& window_;
    QBackingStore store_;
};

}  // namespace app
