include(GNUInstallDirs)

# The programs find each other, and the starter files, in one folder that is not on the path.
set(GREENHOUSE_HOME ${CMAKE_INSTALL_LIBEXECDIR}/greenhouse)

# greenhouse_library(<folder> <library>...)
# All of src/<folder> but its main files, as a library named after the last part of <folder>.
function(greenhouse_library folder)
  cmake_path(GET folder FILENAME name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|_main\\.cpp$")
  add_library(${name}_lib STATIC ${sources})
  target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_lib PUBLIC ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GREENHOUSE_FOLDERS ${folder})
endfunction()

# greenhouse_program(<name> <main file> <library>...)
function(greenhouse_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN} terminal_lib)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} DESTINATION ${GREENHOUSE_HOME})
  set_property(GLOBAL APPEND PROPERTY GREENHOUSE_PROGRAMS ${name})
endfunction()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${GREENHOUSE_HOME}/starter)

cmake_path(RELATIVE_PATH GREENHOUSE_HOME BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
           OUTPUT_VARIABLE home_from_bin)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ${home_from_bin}/greenhouse \"\${bin}/greenhouse\" SYMBOLIC)")
