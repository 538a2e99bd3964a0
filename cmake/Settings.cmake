# What a publisher chooses for a build: cmake -DNAME=VALUE. The game reads them through platform/settings.h.
set(QUELVANE_CONTENT_SERVER "" CACHE STRING "Serves contests and prize codes, as in https://example.com; empty for none")

set(QUELVANE_IOS_STORE_LINK "https://example.com/quelvane/ios" CACHE STRING "The game's page in the iOS store")
set(QUELVANE_ANDROID_STORE_LINK "https://example.com/quelvane/android" CACHE STRING "The game's page in the Android store")
set(QUELVANE_SHARE_LINK "https://example.com/quelvane" CACHE STRING "The link sent with a share")
set(QUELVANE_GOOGLEPLUS_LINK "https://example.com/quelvane/googleplus" CACHE STRING "The game's posts on Google+")
set(QUELVANE_TUMBLR_LINK "https://example.com/quelvane/tumblr" CACHE STRING "The game's blog")
set(QUELVANE_TWITTER_LINK "https://example.com/quelvane/twitter" CACHE STRING "The game's Twitter profile")
set(QUELVANE_FACEBOOK_LINK "https://example.com/quelvane/facebook" CACHE STRING "The game's Facebook page")

set(QUELVANE_FACEBOOK_SHARE_PAGE "https://example.com/share/facebook?u={link}&quote={text}" CACHE STRING
    "Takes a Facebook post where there is no share sheet")
set(QUELVANE_TWITTER_SHARE_PAGE "https://example.com/share/twitter?url={link}&text={text}" CACHE STRING
    "Takes a Twitter post where there is no share sheet")

set(QUELVANE_SUPPORT_MAIL "support@example.com" CACHE STRING "Where ideas, bugs and questions go")
set(QUELVANE_CONTEST_MAIL "contest@example.com" CACHE STRING "Where contest entries go")

set(QUELVANE_IOS_AD_UNIT "5c0d7a3f8b6e4d21a9f0c7b38e6d5a14" CACHE STRING "The banner's ad unit id on iOS")
set(QUELVANE_ANDROID_AD_UNIT "8d4c6b2e0a9f4e3b7c1d5e8a2f6b0c97" CACHE STRING "The banner's ad unit id on Android")
