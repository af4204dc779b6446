# What a build compiles, by folder: the engine and the game that every platform shares, to which a
# build adds its platform's folders (engine/backend/sdl and game/app/desktop, or engine/backend/web
# and game/app/web).
set(PELLOWIN_ENGINE_FOLDERS engine/src engine/testing)
set(PELLOWIN_GAME_FOLDERS
  game/core game/ui game/opening game/dressup game/story game/home game/minigames game/app game/app/flow)

# pellowin_sources(VAR ROOT FOLDER...): the .cpp files directly in each FOLDER of ROOT.
function(pellowin_sources var root)
  set(patterns)
  foreach(folder ${ARGN})
    list(APPEND patterns ${root}/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
