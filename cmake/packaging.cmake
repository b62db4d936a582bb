# `cpack` (after a build) makes a Debian package of what `cmake --install`
# lays out (host/CMakeLists.txt). Its dependencies are the Debian 12 packages
# the console runs on: Qt's libraries and plugins, the coroutine and keychain
# libraries, GStreamer's plugins for voice notes, the fonts for emoji and CJK
# text, the time zones and a secret service.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvia)
set(CPACK_PACKAGE_VENDOR "Morvex Inc")
set(CPACK_PACKAGE_CONTACT "Morvex Inc <support@quorvia.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop console for customer-support operators")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvia.io")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), \
libqt6websockets6 (>= 6.4), libqt6sql6 (>= 6.4), libqt6sql6-sqlite (>= 6.4), libqt6svg6 (>= 6.4), \
libqt6dbus6 (>= 6.4), libqt6multimedia6 (>= 6.4), libqt6multimediawidgets6 (>= 6.4), qt6-qpa-plugins, \
libqcoro6core0, libqcoro6network0, libqt6keychain1, libstdc++6 (>= 12), libqt6concurrent6 (>= 6.4), \
libsodium23, zlib1g, \
libgstreamer1.0-0, libgstreamer-plugins-base1.0-0, libgstreamer-plugins-bad1.0-0, \
gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-nice, gstreamer1.0-pulseaudio | gstreamer1.0-alsa, \
gstreamer1.0-libav, fonts-roboto, fonts-noto-color-emoji, fonts-noto-cjk, tzdata, \
gnome-keyring | keepassxc | kwalletmanager")
include(CPack)
