# One test program for each folder of tests/, and one test for each script in tests/play/.

enable_testing()
include(GoogleTest)

# The longest case, a playthrough, takes under a minute on a quiet machine; under the sanitizers, several. The limit only
# ends a hang: on a machine whose every core is busy several times over, a playthrough in a real window took over 180 s.
set(case_seconds 600)
# Under the sanitizers, the window's system libraries leak a little at exit; that is not ours to mend.
if(CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize")
  set(sanitized ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/leaks.supp")
  set(case_seconds 900)
endif()

# A case joins the slow ones by its name alone: one whose name, or whose suite's name, ends in `Flood` or `Sweep`, as in
# `TEST(PasswordGuard, OwnersGetInDuringASignUpFlood)`, `TEST_P(SaveSweep, ...)` or, parameterised, `...Sweep/3`. Such a
# case asserts what a quick one would; it is only long. `ctest -L slow` runs them alone, and `ctest -LE slow` the rest.
set(slow_cases "*Flood:*Flood/*:*Flood.*:*Sweep:*Sweep/*:*Sweep.*")

hearthward_library(test_support tests/support)
target_link_libraries(test_support PUBLIC engine GTest::gmock GTest::gtest_main)

file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM folders play support)
foreach(folder ${folders})
  if(folder STREQUAL "engine")
    set(tested engine)
  elseif(folder MATCHES "^(platform|server)$")
    set(tested server)
  elseif(folder STREQUAL "content_check")
    set(tested content_proofs)
  else()
    set(tested driver)
  endif()
  hearthward_program(${folder}_tests "tests/${folder}/*.cpp" test_support ${tested})
  # ctest starts the longest cases first once it has timed them; before that, in a fresh build, only this tells it that
  # the playthroughs and the program's own runs are long.
  set(cost 0)
  if(folder MATCHES "^(story|app)$")
    set(cost 100)
  endif()
  # Each case is a test of its own, so that the long ones run beside the rest and a case that hangs ends alone. The
  # floods and sweeps, which take long for what they prove, carry the label `slow`; ./test runs them after the rest.
  gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}/" EXTRA_ARGS --gtest_brief=1 DISCOVERY_MODE PRE_TEST
                       NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 TEST_FILTER "-${slow_cases}" TEST_LIST ${folder}_quick
                       PROPERTIES TIMEOUT ${case_seconds} COST ${cost} ${sanitized})
  gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}/" EXTRA_ARGS --gtest_brief=1 DISCOVERY_MODE PRE_TEST
                       NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 TEST_FILTER "${slow_cases}" TEST_LIST ${folder}_slow
                       PROPERTIES TIMEOUT ${case_seconds} LABELS slow ${sanitized})
endforeach()

# What the fuzzers find is written into the checkout, beside what they found before.
set_source_files_properties(tests/soak/corpus.cpp PROPERTIES COMPILE_DEFINITIONS
                            "HEARTHWARD_CORPUS=\"${CMAKE_SOURCE_DIR}/tests/soak/corpus\"")

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  # Played at a fixed time, so that what a date brings (an offer, a season) is the same on every day of the year.
  add_test(NAME play/${name} COMMAND playtest --now 2026-03-01T12:00:00Z ${script})
  set_tests_properties(play/${name} PROPERTIES TIMEOUT ${case_seconds})
endforeach()

# These run the programs as an operator or a player would.
add_dependencies(server_tests hearthward-server)
add_dependencies(app_tests hearthward playtest)
# SDL's development package brings this one.
target_link_libraries(app_tests PRIVATE X11)

if(sanitized)
  get_property(tests DIRECTORY PROPERTY TESTS)
  set_tests_properties(${tests} PROPERTIES ${sanitized})
endif()
