# ledgra_program(NAME <program> SOURCES <main.cpp> LIBS <libs...> [LINK <command word>] [TOOL])
# builds a program into bin/ and, when asked, the command-word link the shell
# starts it by; `cmake --install` puts both in <prefix>/bin, where the shell
# finds its tools beside itself. TOOL puts it on the list of the catalogue's tool programs.
function(ledgra_program)
  cmake_parse_arguments(P "TOOL" "NAME;LINK" "SOURCES;LIBS" ${ARGN})
  add_executable(${P_NAME} ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS})
  if(P_TOOL)
    set_property(GLOBAL APPEND PROPERTY LEDGRA_TOOL_PROGRAMS ${P_NAME})
  endif()
  install(TARGETS ${P_NAME} RUNTIME DESTINATION bin)
  if(P_LINK)
    add_custom_command(TARGET ${P_NAME} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink ${P_NAME} ${LEDGRA_BIN_DIR}/${P_LINK}
      VERBATIM)
    install(CODE "file(CREATE_LINK ${P_NAME} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${P_LINK}\" SYMBOLIC)")
  endif()
  # Scripts start the tools many times over, often on small files: linked
  # whole (the C and C++ run-time libraries in), a tool starts with nothing
  # to load or relocate, about a third of the cost of a start. The
  # full-screen programs keep the shared C library (the terminal library and
  # the user database come through it), and the sanitizers need it too.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    if(P_TOOL AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
      target_link_options(${P_NAME} PRIVATE -static)
    else()
      target_link_options(${P_NAME} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
  endif()
endfunction()

# ledgra_unit_tests(NAME <test binary> SOURCES <tests...> LIBS <libs...>)
# builds a GoogleTest binary and registers its cases with CTest.
function(ledgra_unit_tests)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-bin)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    LEDGRA_BIN_DIR="${LEDGRA_BIN_DIR}"
    LEDGRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
endfunction()

# ledgra_needs_tools(<target>) builds every tool program before <target>
# (tests that run the built tools).
function(ledgra_needs_tools target)
  get_property(tools GLOBAL PROPERTY LEDGRA_TOOL_PROGRAMS)
  add_dependencies(${target} ${tools})
endfunction()
