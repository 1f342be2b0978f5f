# Each score under content/Sounds becomes a sound file in the build's sounds folder.

file(GLOB scores CONFIGURE_DEPENDS content/Sounds/*.score)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/sounds)
foreach(score ${scores})
  get_filename_component(name ${score} NAME_WE)
  set(sound ${CMAKE_BINARY_DIR}/sounds/${name}.wav)
  add_custom_command(OUTPUT ${sound} COMMAND soundgen ${score} ${sound} DEPENDS soundgen ${score})
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(sounds DEPENDS ${sounds})
add_dependencies(hearthward sounds)
