# The version stands once, in project(VERSION) of CMakeLists.txt. This writes it into
# KiteLuaMenuVersion.h, which the resource script (the version resource), the code (the
# template's first line, the Save-As title) and scripts/package.sh (the zip's name) read.
# The short text that users see is MAJOR.MINORPATCH: 1.0.7 is "1.07".
if(PROJECT_VERSION_MINOR GREATER 9 OR PROJECT_VERSION_PATCH GREATER 9)
    message(FATAL_ERROR "the short version text needs one-digit minor and patch numbers")
endif()
set(KLM_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
set(KLM_VERSION_INCLUDE_DIR "${CMAKE_BINARY_DIR}/version")
configure_file("${CMAKE_SOURCE_DIR}/resources/KiteLuaMenuVersion.h.in"
               "${KLM_VERSION_INCLUDE_DIR}/KiteLuaMenuVersion.h" @ONLY)
