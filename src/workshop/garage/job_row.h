#pragma once

#include "career/rules/jobs.h"
#include "ui/button.h"
#include "ui/meter.h"

namespace workshop {

/// One job's line on the board. Its pieces belong to the list; `jobN` shows frame 1 while the job is available, 2 while
/// it runs and 3 once it can be collected.
class JobRow {
public:
    /// Jobs count from 0.
    JobRow(stage::Node& list, std::size_t job);

    ui::Button& button() const { return *button_; }
    void show(const career::JobStatus& status, career::WallTime now);

private:
    const career::Job& job_;
    stage::Node* state_;
    ui::Button* button_;
    ui::Meter* bar_;
    stage::Text* time_;
};

}  // namespace workshop
