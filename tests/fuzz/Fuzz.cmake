# Fuzzing of the settings readers. The program builds with g++, but libFuzzer comes with clang,
# so the fuzzer is built by its own command, from the sources and with the flags of the library
# target zorvo_settings_text. Where clang's libFuzzer cannot build and run a program, a seeded
# randomized test checks the same properties instead.

option(ZORVO_LIBFUZZER "Fuzz the settings readers with clang's libFuzzer when it is usable" ON)

set(zorvo_fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
set(zorvo_fuzz_usable FALSE)
if(ZORVO_LIBFUZZER)
  find_program(ZORVO_FUZZ_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
  if(ZORVO_FUZZ_CLANGXX)
    set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz-probe)
    file(MAKE_DIRECTORY ${probe_dir})
    file(WRITE ${probe_dir}/probe.cpp
      "#include <cstddef>\n#include <cstdint>\n"
      "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
    execute_process(
      COMMAND ${ZORVO_FUZZ_CLANGXX} -fsanitize=fuzzer,address probe.cpp -o probe
      WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE probe_built OUTPUT_QUIET ERROR_QUIET)
    if(probe_built EQUAL 0)
      execute_process(COMMAND ${probe_dir}/probe -runs=1
        WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE probe_ran OUTPUT_QUIET ERROR_QUIET)
      if(probe_ran EQUAL 0)
        set(zorvo_fuzz_usable TRUE)
      endif()
    endif()
  endif()
endif()

if(zorvo_fuzz_usable)
  message(STATUS "Settings reader: fuzzing with libFuzzer (${ZORVO_FUZZ_CLANGXX})")
  # The library's own source list and build flags; the fuzzer adds only its sanitizers.
  set(fuzz_library zorvo_settings_text)
  get_target_property(fuzz_library_sources ${fuzz_library} SOURCES)
  get_target_property(fuzz_library_dir ${fuzz_library} SOURCE_DIR)
  list(TRANSFORM fuzz_library_sources PREPEND ${fuzz_library_dir}/)
  set(fuzz_program ${fuzz_library_sources})
  list(FILTER fuzz_program INCLUDE REGEX "\\.cpp$")
  set(fuzz_depends ${fuzz_library_sources}
    ${zorvo_fuzz_dir}/SettingsReaderFuzz.cpp
    ${zorvo_fuzz_dir}/SettingsInvariants.h)
  set(fuzz_binary ${CMAKE_CURRENT_BINARY_DIR}/fuzz/settings_reader_fuzz)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  set(fuzz_standard "-std=c++$<TARGET_PROPERTY:${fuzz_library},CXX_STANDARD>")
  set(fuzz_definitions "$<TARGET_PROPERTY:${fuzz_library},COMPILE_DEFINITIONS>")
  set(fuzz_includes "$<TARGET_PROPERTY:${fuzz_library},INCLUDE_DIRECTORIES>")
  set(fuzz_options "$<TARGET_PROPERTY:${fuzz_library},COMPILE_OPTIONS>")
  add_custom_command(OUTPUT ${fuzz_binary}
    COMMAND ${ZORVO_FUZZ_CLANGXX} ${fuzz_standard} -g -O1 -fPIC -fsanitize=fuzzer,address
      ${fuzz_options}
      "$<$<BOOL:${fuzz_definitions}>:-D$<JOIN:${fuzz_definitions},;-D>>"
      "$<$<BOOL:${fuzz_includes}>:-I$<JOIN:${fuzz_includes},;-I>>"
      -I${CMAKE_CURRENT_SOURCE_DIR}
      ${zorvo_fuzz_dir}/SettingsReaderFuzz.cpp ${fuzz_program}
      $<TARGET_FILE:Qt6::Core> -o ${fuzz_binary}
    DEPENDS ${fuzz_depends}
    COMMAND_EXPAND_LISTS VERBATIM
    COMMENT "Building the settings reader fuzzer with clang and libFuzzer")
  add_custom_target(zorvo_settings_fuzz ALL DEPENDS ${fuzz_binary})

  # New inputs go to the build tree; the seeds in the source tree are only read. Starting each
  # run from the seeds alone keeps the run, with its fixed seed, the same every time.
  set(fuzz_work_corpus ${CMAKE_CURRENT_BINARY_DIR}/fuzz/corpus)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fuzz/FreshCorpus.cmake
    "file(REMOVE_RECURSE \"${fuzz_work_corpus}\")\nfile(MAKE_DIRECTORY \"${fuzz_work_corpus}\")\n")
  add_test(NAME SettingsReaderFuzz.FreshCorpus
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_BINARY_DIR}/fuzz/FreshCorpus.cmake)
  set_tests_properties(SettingsReaderFuzz.FreshCorpus PROPERTIES
    FIXTURES_SETUP SettingsReaderFuzzCorpus)
  add_test(NAME SettingsReaderFuzz.LibFuzzer
    COMMAND ${fuzz_binary} -seed=1 -runs=30000 -max_len=4096 -max_total_time=30
      -dict=${zorvo_fuzz_dir}/settings.dict
      -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/fuzz/ ${fuzz_work_corpus} ${zorvo_fuzz_dir}/corpus)
  # The readers allocate many small strings; ASan's allocation stacks and large quarantine
  # would cost most of the run's time.
  set_tests_properties(SettingsReaderFuzz.LibFuzzer PROPERTIES TIMEOUT 120
    FIXTURES_REQUIRED SettingsReaderFuzzCorpus
    ENVIRONMENT "ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=8")
else()
  message(STATUS "Settings reader: no usable libFuzzer, using the randomized stand-in test")
  add_executable(test_storage_fuzz_standin ${zorvo_fuzz_dir}/SettingsReaderRandomTest.cpp)
  target_link_libraries(test_storage_fuzz_standin PRIVATE zorvo_test_support)
  zorvo_warnings(test_storage_fuzz_standin)
  gtest_discover_tests(test_storage_fuzz_standin DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
