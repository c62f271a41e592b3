# The assets folder of a build, build/assets: the translation table and the pictures are links to
# the source tree (an edit shows at once), the sounds and music are synthesized into it by
# tools/sound_generator at build time (they are deterministic; no generated audio is kept in git).
# Every consumer (the app, the screenshot mode, the tests, boardgames-tool) finds this folder from
# its executable's location, or through BOARDGAMES_ASSETS_DIR.
set(BOARDGAMES_BUILD_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${BOARDGAMES_BUILD_ASSETS}/audio)
foreach(item Texts.csv pictures)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${item} ${BOARDGAMES_BUILD_ASSETS}/${item} SYMBOLIC)
endforeach()
# The privacy policy is copied, not linked: the app opens a document only when its real path lies
# inside its assets folder, and a link would lead out of it.
configure_file(${CMAKE_SOURCE_DIR}/assets/PRIVACY.md ${BOARDGAMES_BUILD_ASSETS}/PRIVACY.md COPYONLY)

# Called once the sound generator target exists.
function(boardgames_generate_sounds)
  set(stamp ${BOARDGAMES_BUILD_ASSETS}/audio/generated.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND sound_generator ${BOARDGAMES_BUILD_ASSETS}/audio
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS sound_generator
    COMMENT "Synthesizing the sounds and music into ${BOARDGAMES_BUILD_ASSETS}/audio"
    VERBATIM)
  add_custom_target(game_sounds ALL DEPENDS ${stamp})
  # Everything built on the core reads clips from the assets folder (the headless backend reads
  # their lengths from the files' headers), so the sounds come first.
  add_dependencies(boardgames_engine game_sounds)
endfunction()
