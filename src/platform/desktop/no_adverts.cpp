/*
 * Supplies banners that never load and take no room. A caller written for real adverts gets its
 * answer in the usual way, and it is `false`.
 */
#include "platform/desktop/no_adverts.h"

#include <QTimer>

#include "platform/desktop/answer.h"

namespace platform {
namespace {

class EmptyBanner final : public Banner {
public:
    base::Connection load(Done done) override {
        const Answer answer(std::move(done));
        // Answered from the event loop, after the caller has its connection, and not at all if the
        // banner is destroyed first.
        QTimer::singleShot(0, &owner_, [answer] { answer(false); });
        return answer.connection();
    }
    int width() const override { return 0; }
    void moveTo(QPoint /*position*/) override {}
    void show() override {}
    void remove() override {}

private:
    QObject owner_;
};

}  // namespace

std::unique_ptr<Banner> NoAdverts::createBanner(const QString& /*adUnitId*/) {
    return std::make_unique<EmptyBanner>();
}

}  // namespace platform
