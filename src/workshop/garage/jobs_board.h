#pragma once

#include "career/session.h"
#include "shell/screen.h"
#include "workshop/garage/job_row.h"

namespace workshop {

/// The ten jobs in a scrolling list, kept up with the wall clock.
class JobsBoard : public shell::Actor {
public:
    JobsBoard(std::string name, shell::GameRoot& root, career::Session& session);

private:
    void doJobs();
    void jobHandler(std::size_t job);

    career::Session& session_;
    std::vector<JobRow> rows_;
};

}  // namespace workshop
