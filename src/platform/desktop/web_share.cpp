/*
 * Fills a post into the chosen service's page address and opens it.
 */
#include "platform/desktop/web_share.h"

#include "platform/settings.h"

namespace platform {

bool WebShare::compose(const Post& post) {
    QString page = post.service == ShareService::Facebook ? settings().facebookSharePage : settings().twitterSharePage;
    // Encoding covers braces, so a link containing "{text}" is not filled in below.
    page.replace("{link}", QUrl::toPercentEncoding(post.link.toString(QUrl::FullyEncoded)));
    page.replace("{text}", QUrl::toPercentEncoding(post.text));
    openLink_(QUrl(page));
    return false;
}

}  // namespace platform
