#pragma once

#include <QString>
#include <QUrl>

namespace platform {

/// What a build may choose: the CMake cache variables of cmake/Settings.cmake.
struct Settings {
    QString version;
    QString contentServer;  ///< as in "https://example.com"; empty for none
    QUrl iosStoreLink;
    QUrl androidStoreLink;
    QUrl shareLink;
    QUrl googlePlusLink;
    QUrl tumblrLink;
    QUrl twitterLink;
    QUrl facebookLink;
    QString facebookSharePage;  ///< with {text} and {link} to fill in
    QString twitterSharePage;
    QString supportMail;
    QString contestMail;
    QString iosMoPub;  ///< ad unit ids
    QString androidMoPub;
};

const Settings& settings();

}  // namespace platform
