# CPack settings for the Debian package vesk_VERSION_amd64.deb. Included at the
# end of the top-level CMakeLists.txt; scripts/package.sh runs cpack with them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vesk developers")
set(CPACK_PACKAGE_CONTACT "Vesk developers <vesk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analyser for passive ladder filter networks")
# Lines of at most 80 characters, as the Description field of Debian wants.
set(CPACK_PACKAGE_DESCRIPTION [[
Vesk reads a passive ladder network (a chain of series and shunt resistors,
inductors, capacitors and L-C pairs, such as an LC low-pass filter) from a
plain-text circuit file and shows how it treats signals: its frequency
characteristic, the level in dB over a frequency sweep, and its waveform
response, the output waveform for the input waveform that the file carries.

The window draws either graph for a file you choose. The same program works
without a display: it checks a circuit file, writes the computed values as
CSV or Touchstone files and saves either graph as a PNG or SVG picture.
The Python module vesk gives the same analyses as numpy arrays.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories in the package: rwxr-xr-x whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries that the program and its GUI library need (found by
# dpkg-shlibdeps), and the fonts that the pictures' captions are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# and, for the Python module vesk, the system Python it is built for and numpy
# (python/CMakeLists.txt); scikit-rf gives vesk.to_network its networks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk")
if(VESK_PYTHON_DEPENDS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${VESK_PYTHON_DEPENDS}")
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-scikit-rf")
endif()
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
