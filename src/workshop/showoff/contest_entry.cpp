#include "workshop/showoff/contest_entry.h"

#include "platform/settings.h"
#include "ui/dialog.h"

namespace workshop {
namespace {

struct Step {
    const char* icon;
    const char* text;
};

constexpr std::array kSteps{
    Step{"camera", "Save a screenshot of your car."},
    Step{"picture", "Attach it to the mail that opens next."},
    Step{"trophy", "Send it, with your name and driver ID left in."},
};

QUrl contestMail(const career::Profile& profile) {
    const QString driverID = profile.trackerObject ? profile.trackerObject->driverID : QString();
    return platform::mailLink(platform::settings().contestMail, "QV Showoff Contest Submission",
                              "Username: " + profile.characterArray.driver.name + " Driver ID: " + driverID);
}

}  // namespace

void showContestInstructions(shell::GameRoot& root, const career::Profile& profile) {
    auto& instructions = root.overlays().add<ui::Dialog>(
        "contestInstructions",
        ui::DialogSpec{.title = "Enter the contest",
                       .buttons = {{"contest_mail", "Write the mail", "message", ui::Tone::Primary}},
                       .size = {580, 330},
                       .accent = ui::kGold});
    QRectF row(instructions.content().topLeft(), QSizeF(instructions.content().width(), 58));
    for (const Step& step : kSteps) {
        instructions.body().add<ui::Icon>(
            "", ui::IconSpec{.icon = step.icon, .centre = {row.left() + 30, row.center().y()}, .colour = ui::kGold});
        instructions.body().add<stage::Text>("", row.adjusted(72, 0, 0, 0), ui::bodyStyle(21), step.text);
        row.translate(0, row.height());
    }
    instructions.onPress([&root, &instructions, mail = contestMail(profile)] {
        instructions.remove();
        root.services().links->open(mail);
    });
}

}  // namespace workshop
