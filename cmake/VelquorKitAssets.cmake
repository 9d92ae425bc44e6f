# The widget kit's picture tool, `vq_kit_assets`: it draws the kit's and the login screens'
# raster pictures and, given `--svg`, any SVG at a width. The QML module and the account area
# (which also builds without the QML modules, as in the fuzz and the areas-only builds) both use
# it; whichever comes first defines it, from the same sources.
if(NOT TARGET vq_kit_assets)
  set(vq_kit_tools ${CMAKE_SOURCE_DIR}/qml/main/tools)
  add_executable(vq_kit_assets
    ${vq_kit_tools}/kit_assets.cpp ${vq_kit_tools}/login_assets.cpp ${vq_kit_tools}/asset_files.cpp)
  target_include_directories(vq_kit_assets PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(vq_kit_assets PRIVATE Qt6::Gui Qt6::Svg)
endif()
