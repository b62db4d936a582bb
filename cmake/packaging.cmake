# `cpack` (after a build) makes a Debian package of what `cmake --install`
# lays out (host/CMakeLists.txt). Its dependencies are the libraries the
# binaries link (dpkg-shlibdeps) and the Debian 12 packages the console loads
# at run time: Qt's platform and SQLite plugins, GStreamer's plugins for voice
# notes and calls, the fonts for its icons, emoji and CJK text, the time zones
# and a secret service. `scripts/package-check` builds it and runs lintian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvia)
set(CPACK_PACKAGE_VENDOR "Morvex Inc")
set(CPACK_PACKAGE_CONTACT "Morvex Inc <support@quorvia.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop console for customer-support operators")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorvia is the desktop console with which the operators of a hosted
customer-support service answer their customers: conversations from every
channel in one inbox, replies that are never lost, notes, files, templates,
calls, the team's chats and the workspace's administration.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Every ELF file is stripped by the install rules themselves (host/CMakeLists.txt),
# so `cmake --install --strip` and the package agree.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvia.io")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite (>= 6.4), qt6-qpa-plugins, libqt6multimediawidgets6 (>= 6.4), \
gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-nice, \
gstreamer1.0-pulseaudio | gstreamer1.0-alsa, gstreamer1.0-libav, \
fonts-roboto, fonts-material-design-icons-iconfont, fonts-noto-color-emoji, fonts-noto-cjk, tzdata, \
gnome-keyring | keepassxc | kwalletmanager")

# /usr/share/doc/quorvia: the copyright and the Debian changelog, compressed
# without a time stamp so that two builds give the same bytes.
set(QUORVIA_DEB_VERSION "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(QUORVIA_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
configure_file("${PROJECT_SOURCE_DIR}/packaging/changelog.in" "${QUORVIA_PACKAGING_DIR}/changelog.Debian" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/packaging/quorvia.1" "${QUORVIA_PACKAGING_DIR}/quorvia.1" @ONLY)
find_program(QUORVIA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${QUORVIA_PACKAGING_DIR}/changelog.Debian.gz" "${QUORVIA_PACKAGING_DIR}/quorvia.1.gz"
  COMMAND "${QUORVIA_GZIP}" -9nkf changelog.Debian quorvia.1
  DEPENDS "${QUORVIA_PACKAGING_DIR}/changelog.Debian" "${QUORVIA_PACKAGING_DIR}/quorvia.1"
  WORKING_DIRECTORY "${QUORVIA_PACKAGING_DIR}"
  COMMENT "Package changelog and manual page")
add_custom_target(quorvia_package_docs ALL
  DEPENDS "${QUORVIA_PACKAGING_DIR}/changelog.Debian.gz" "${QUORVIA_PACKAGING_DIR}/quorvia.1.gz")
include(GNUInstallDirs)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${QUORVIA_PACKAGING_DIR}/changelog.Debian.gz"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvia")
install(FILES "${QUORVIA_PACKAGING_DIR}/quorvia.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# What lintian reports that does not apply to this package, with the reasons.
install(FILES "${PROJECT_SOURCE_DIR}/packaging/lintian-overrides"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quorvia)
include(CPack)
