include(GoogleTest)

# What the build makes of assets/: atlases, sounds, fonts, encrypted levels and default settings.
set(QUENDRIX_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

# Every rule that writes into QUENDRIX_ASSET_DIR hangs on this target.
add_custom_target(assets ALL)

# Adds each folder directly below `parent` that has a CMakeLists.txt.
function(quendrix_add_subdirectories parent)
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# A library of every source in and below the calling folder but main.cpp. A folder directly below
# with a CMakeLists.txt of its own is left to that.
# The further arguments are those of target_link_libraries.
function(quendrix_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB lists */CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    file(GLOB_RECURSE theirs ${folder}/*)
    list(REMOVE_ITEM sources ${theirs})
    add_subdirectory(${folder})
  endforeach()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  get_filename_component(parent ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  target_include_directories(${name} PUBLIC ${parent})
  if(ARGN)
    target_link_libraries(${name} ${ARGN})
  endif()
endfunction()

# A program made of the calling folder's main.cpp and the libraries named.
function(quendrix_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
endfunction()

# The program tests/<name>_tests, of every source in and below the calling folder.
# Its tests carry the label <name>.
function(quendrix_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock_main)
  # Optimising the assertion macros costs far more time than it wins.
  target_compile_options(${name}_tests PRIVATE -O0)
  set_target_properties(${name}_tests PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${name})
endfunction()

# Marks targets that the build itself runs: optimised and without sanitizers in every preset.
function(quendrix_build_tool)
  foreach(target IN LISTS ARGN)
    foreach(property COMPILE_OPTIONS LINK_OPTIONS)
      get_property(options TARGET ${target} PROPERTY ${property})
      list(FILTER options EXCLUDE REGEX "^-fsanitize=")
      set_property(TARGET ${target} PROPERTY ${property} ${options})
    endforeach()
    target_compile_options(${target} PRIVATE -O2 -g0)
  endforeach()
endfunction()
