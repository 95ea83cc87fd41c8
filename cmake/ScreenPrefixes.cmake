# Every screen a test script reaches, as a script from launch that leaves the game on that
# screen at rest: for each road segment tests/road/NN-<screen>.script, the segments before it
# plus its own lines up to "# -- settled --"; and each full script tests/screens/<name>.script.
# Both are found by glob, so a new segment or screen script joins the monkey and the screen
# frame benchmark with no edit here. The road prefixes are joined at build time (target
# candy_screen_prefixes) into <build>/screen-prefixes/.
include_guard(GLOBAL)

function(candy_screen_prefixes out_names out_scripts)
  set(road ${PROJECT_SOURCE_DIR}/tests/road)
  file(GLOB segments CONFIGURE_DEPENDS ${road}/[0-9][0-9]-*.script)
  file(GLOB screens CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/screens/*.script)
  list(SORT segments)
  list(SORT screens)
  set(folder ${CMAKE_BINARY_DIR}/screen-prefixes)
  set(names "")
  set(scripts "")
  set(outputs "")
  foreach(segment IN LISTS segments)
    get_filename_component(name ${segment} NAME_WE)
    string(SUBSTRING ${name} 0 2 number)
    set(output ${folder}/${name}.script)
    list(APPEND names ${name})
    list(APPEND scripts ${output})
    list(APPEND outputs ${output})
    get_property(made GLOBAL PROPERTY candy_screen_prefixes_made)
    if(NOT made)
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DSEGMENTS_DIR=${road} -DOUT=${output} -DUNTIL=${number} -DSTOP_AT_SETTLED=ON
                -P ${road}/join_segments.cmake
        DEPENDS ${segments} ${road}/join_segments.cmake
        COMMENT "Joining the road up to ${name}")
    endif()
  endforeach()
  foreach(screen IN LISTS screens)
    get_filename_component(name ${screen} NAME_WE)
    list(APPEND names screen-${name})
    list(APPEND scripts ${screen})
  endforeach()
  get_property(made GLOBAL PROPERTY candy_screen_prefixes_made)
  if(NOT made)
    add_custom_target(candy_screen_prefixes ALL DEPENDS ${outputs})
    set_property(GLOBAL PROPERTY candy_screen_prefixes_made ON)
  endif()
  set(${out_names} ${names} PARENT_SCOPE)
  set(${out_scripts} ${scripts} PARENT_SCOPE)
endfunction()
