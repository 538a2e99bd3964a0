#include "shell/hub/alert_banner.h"

namespace shell {
namespace {

/// By then a banner has slid out again.
constexpr base::Millis kAlertLife = 6s;

}  // namespace

AlertBanner::AlertBanner(GameRoot& root)
    : Actor("", root), banner_(add<ui::Banner>("alert_slideup", ui::BannerKind::Alert)) {}

void AlertBanner::announce(const QString& text) {
    if (!insisting_) banner_.announce(text);
    raise();
}

void AlertBanner::insist(const QString& text) {
    banner_.announce(text);
    insisting_ = true;
    // Deferred twice, since a change of screen that the action asks for later still belongs to it.
    root_.stage().defer([&stage = root_.stage(), self = stage::Ref(this)] {
        stage.defer([self] {
            if (!self) return;
            self->insisting_ = false;
            self->raise();
        });
    });
}

void AlertBanner::outliveCareer() {
    if (!insisting_) return;
    root_.stage().defer([&root = root_, text = banner_.text()] {
        auto& parting = root.overlays().add<AlertBanner>(root);
        parting.announce(text);
        parting.after(kAlertLife, [&parting] { parting.remove(); });
    });
}

}  // namespace shell
