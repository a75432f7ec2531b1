# Install rules and the Debian package. Included from the root CMakeLists.txt, after app/.
#
# `cmake --install` lays out the usual prefix: bin/brindalia, share/games/brindalia/{content,assets}, the menu
# entry, AppStream metadata, the icon in the hicolor theme, the man page and the package's docs. The
# program finds its data from its own location (game-state/ResourceDir.cpp), so the prefix can move.
# The .deb is made by CPack from these same rules (docs/PACKAGING.md says why CPack and not debhelper).

include(GNUInstallDirs)

set(BRINDALIA_APP_ID example.brindalia.Brindalia)
set(pkg "${CMAKE_SOURCE_DIR}/packaging")
set(gen "${CMAKE_BINARY_DIR}/packaging")

# Directories the install makes are 0755 whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS brindalia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# What the game reads at run time; the content check's word lists and the notes stay in the tree.
# Where Debian's games keep theirs: share/games/brindalia, apart from the player's own share/brindalia
# under ~/.local.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content" "${CMAKE_SOURCE_DIR}/assets"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/games/brindalia
        PATTERN "lint" EXCLUDE
        PATTERN "*.md" EXCLUDE)

install(FILES "${pkg}/${BRINDALIA_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file("${pkg}/${BRINDALIA_APP_ID}.metainfo.xml.in" "${gen}/${BRINDALIA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${gen}/${BRINDALIA_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are drawn from the game's art by scripts/make-icons.sh; the SVG is the art itself.
install(DIRECTORY "${pkg}/icons/hicolor" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES "${CMAKE_SOURCE_DIR}/assets/app-icon.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME brindalia.svg)

# The man page and the changelog ship compressed the way Debian wants them: gzip -9, no name or time inside.
execute_process(COMMAND date -u -R -d "${BRINDALIA_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE BRINDALIA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file("${pkg}/brindalia.6.in" "${gen}/brindalia.6" @ONLY)
configure_file("${pkg}/changelog.in" "${gen}/changelog" @ONLY)
find_program(GZIP gzip REQUIRED)
foreach(doc brindalia.6 changelog)
  add_custom_command(OUTPUT "${gen}/${doc}.gz"
                     COMMAND "${GZIP}" -9 -n -c "${gen}/${doc}" > "${gen}/${doc}.gz"
                     DEPENDS "${gen}/${doc}" VERBATIM)
endforeach()
add_custom_target(brindalia_docs ALL DEPENDS "${gen}/brindalia.6.gz" "${gen}/changelog.gz")
install(FILES "${gen}/brindalia.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${gen}/changelog.gz" "${pkg}/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The decks are plain text the game reads, not documentation.
install(FILES "${pkg}/lintian-overrides" DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brindalia)

# The Debian package: brindalia_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindalia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The BRINDALIA developers")
set(CPACK_PACKAGE_CONTACT "The BRINDALIA developers <dev@brindalia.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "truth-or-dare party game: spin the bottle, take a truth or a dare")
# CPack puts the summary on the first line itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A party game for a group round one screen. Spin the bottle with the button
or a shake; it stops on a player, who takes a truth or a dare from one of
nine decks in the device's language. The group judges, points add up over
the rounds, and the winner gets a prize. A second game pairs couples from
two lists of names.
.
Content in Spanish, English, Portuguese, French, Italian, Indonesian,
Russian and German; spoken announcements in Spanish, English and
Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brindalia.example/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries' packages come from dpkg-shlibdeps; what the program loads by path is named here:
# libcurl and espeak-ng (opened at their first use, so dpkg-shlibdeps does not see them), espeak-ng's
# voices, the DejaVu fonts, and the desktop's file chooser, notifier and browser opener.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.85), libespeak-ng1, espeak-ng-data, fonts-dejavu-core")
# ca-certificates: the problem report's HTTPS checks the server against them; fonts-noto-color-emoji draws
# the emoji of names and entries (without it they show as DejaVu's empty boxes).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | kdialog, libnotify-bin, xdg-utils, ca-certificates, fonts-noto-color-emoji")
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}")
include(CPack)
