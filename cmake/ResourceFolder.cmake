# Fills the resource folder (ZORVO_RESOURCE_DIR, cmake/InstallLayout.cmake) with the files the
# program opens by name at run time, and installs the desktop entry and the icon.

# A build tool: kept out of bin/, which mirrors what gets installed.
function(zorvo_build_tool name source)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tools/${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  zorvo_warnings(${name})
endfunction()

zorvo_build_tool(zorvo_render_picture render_picture.cpp Qt6::Gui Qt6::Svg)

# The pause picture file is drawn scaled into the 74 x 26 button; twice that size stays sharp on
# a 2x screen.
set(ZORVO_RESOURCE_BITMAPS)
foreach(picture painKeskeytaFi painKeskeytaEn)
  set(source ${CMAKE_SOURCE_DIR}/resources/pictures/${picture}.svg)
  set(bitmap ${ZORVO_RESOURCE_DIR}/${picture}.bmp)
  add_custom_command(
    OUTPUT ${bitmap}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVO_RESOURCE_DIR}
    COMMAND zorvo_render_picture ${source} ${bitmap} 148 52
    DEPENDS zorvo_render_picture ${source}
    COMMENT "Rendering ${picture}.bmp into the resource folder"
    VERBATIM)
  list(APPEND ZORVO_RESOURCE_BITMAPS ${bitmap})
endforeach()
add_custom_target(zorvo_resource_pictures ALL DEPENDS ${ZORVO_RESOURCE_BITMAPS})

# The desktop looks for entries and icons under the data root (share/), also where a packager
# puts the program's own data elsewhere (share/games).
install(FILES ${CMAKE_SOURCE_DIR}/resources/zorvo.desktop
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/PikkuIkoni.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
  RENAME zorvo.svg)

# The window icon in the small sizes title bars and task switchers use (the installed desktop
# icon serves the large ones), rendered once at build time: decoding a
# small PNG at start-up is far cheaper than drawing the vector source.
set(ZORVO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ZORVO_WINDOW_ICONS)
foreach(size 16 32 48)
  set(icon ${ZORVO_ICON_DIR}/zorvo-${size}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVO_ICON_DIR}
    COMMAND zorvo_render_picture ${CMAKE_SOURCE_DIR}/resources/pictures/PikkuIkoni.svg ${icon} ${size} ${size}
    DEPENDS zorvo_render_picture ${CMAKE_SOURCE_DIR}/resources/pictures/PikkuIkoni.svg
    COMMENT "Rendering the ${size} px window icon"
    VERBATIM)
  list(APPEND ZORVO_WINDOW_ICONS ${icon})
endforeach()
qt_add_resources(zorvo_lib "zorvo_window_icons"
  PREFIX "/icons"
  BASE ${ZORVO_ICON_DIR}
  FILES ${ZORVO_WINDOW_ICONS})

# The help documents: Markdown sources in the repository, set as PDF into the resource folder,
# one per language under the name its text table gives (Module1.kOhjeTiedostonNimi).
zorvo_build_tool(zorvo_make_help make_help.cpp Qt6::Gui)

set(ZORVO_HELP_DOCUMENTS)
foreach(name Help Ohje)
  set(source ${CMAKE_SOURCE_DIR}/resources/help/${name}.md)
  set(document ${ZORVO_RESOURCE_DIR}/${name}.pdf)
  add_custom_command(
    OUTPUT ${document}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVO_RESOURCE_DIR}
    COMMAND zorvo_make_help ${source} ${document}
    DEPENDS zorvo_make_help ${source}
    COMMENT "Setting ${name}.pdf into the resource folder"
    VERBATIM)
  list(APPEND ZORVO_HELP_DOCUMENTS ${document})
endforeach()
add_custom_target(zorvo_help_documents ALL DEPENDS ${ZORVO_HELP_DOCUMENTS})
