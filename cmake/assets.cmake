# The programs find their assets in ../share/kavit, in the build folder just as when installed.
set(KAVIT_SHARE ${CMAKE_BINARY_DIR}/share/kavit)
set(KAVIT_PLAIN_ASSETS community shaders sprites)
file(MAKE_DIRECTORY ${KAVIT_SHARE})
foreach(folder ${KAVIT_PLAIN_ASSETS})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${KAVIT_SHARE}/${folder} SYMBOLIC)
endforeach()

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/sounds/*.sox)
foreach(recipe ${recipes})
  string(REGEX REPLACE "\\.sox$" .wav sound ${KAVIT_SHARE}/${recipe})
  add_custom_command(OUTPUT ${sound}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/render-sound ${CMAKE_SOURCE_DIR}/assets/${recipe} ${sound}
    DEPENDS assets/${recipe} tools/render-sound
    COMMENT "Rendering ${recipe}")
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(kavit_assets DEPENDS ${sounds})
