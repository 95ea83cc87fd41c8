# Warnings as errors for our own targets only; third-party headers come in as SYSTEM.
function(candy_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

# One static library from every .cpp below the given folders (relative to the current
# source dir), with our warnings. A module with no sources yet is an interface library.
function(candy_module target)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    candy_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()

# One GoogleTest executable from the .cpp files of the current folder, registered with CTest.
function(candy_test target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  candy_warnings(${target})
  target_compile_definitions(${target} PRIVATE CANDY_ROAD_DIR="${PROJECT_SOURCE_DIR}/tests/road")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "CANDY_RESOURCES=${CMAKE_BINARY_DIR}/Resources;CANDY_BUILD=${CMAKE_BINARY_DIR}")
endfunction()

# Adds every subfolder that has a CMakeLists.txt, so new test and bench folders need no edit here.
function(candy_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A game test that needs the desktop Java side: the host looks for it beside the running
# program, as it does for candy. A Java VM does not run under the sanitizers (see tests/jni),
# so these are left out of sanitizer builds.
function(candy_game_java_test target)
  if(CANDY_SANITIZE)
    message(STATUS "${target} skipped: a Java VM does not run under the sanitizers")
    return()
  endif()
  candy_test(${target} game)
  add_dependencies(${target} candy_desktop_jar)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/java
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_PROPERTY:candy_desktop_jar,JAR_FILE>
            $<TARGET_FILE_DIR:${target}>/java/desktop.jar)
endfunction()
