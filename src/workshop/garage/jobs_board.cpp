#include "workshop/garage/jobs_board.h"

#include "shell/game_root.h"
#include "ui/panel.h"
#include "ui/scroll_list.h"

namespace workshop {
namespace {

constexpr QRectF kPanelBox{286, 62, 660, 512};
/// As high as the list, less what the slider can scroll.
constexpr QRectF kListBox{14, 52, 640, 448};
constexpr double kScrollRate = 1.5;

}  // namespace

JobsBoard::JobsBoard(std::string name, shell::GameRoot& root, career::Session& session)
    : Actor(std::move(name), root), session_(session) {
    auto& panel = add<ui::Panel>("", ui::PanelSpec{.box = kPanelBox, .title = "Jobs", .accent = ui::kSodium});
    panel.add<stage::Text>("", QRectF(160, 0, 400, ui::Panel::kTitleHeight), ui::bodyStyle(17, ui::kMist),
                           "Work goes on while you are away.");
    auto& scroller = panel.add<ui::ScrollList>(
        "", ui::ScrollListSpec{.box = kListBox, .list = "jobs_list", .slider = "jobs_slider", .rate = kScrollRate});
    for (std::size_t job = 0; job < career::kJobCount; ++job) {
        rows_.emplace_back(scroller.list(), job).button().onPress([this, job] { jobHandler(job); });
    }
    doJobs();
    everyFrame([this] { doJobs(); });
}

void JobsBoard::doJobs() {
    const career::WallTime now = career::wallTime(root_.now());
    for (std::size_t job = 0; job < rows_.size(); ++job) rows_[job].show(session_.career().jobsStatus[job], now);
}

void JobsBoard::jobHandler(std::size_t job) {
    root_.play(shell::Sound::Select);
    const career::WallTime now = career::wallTime(root_.now());
    if (!career::collectJob(session_, job, now)) career::startJob(session_, job, now);
    doJobs();
}

}  // namespace workshop
