# The hot-plug session (hotplug-session): a Wine session of its own whose
# mount manager follows the udisks2 stand-in on a private system bus, so that
# tests can plug and unplug cards and the system itself tells every window.
# A ctest fixture brings it up before the first test that needs it and down
# after the last; tests in it take turns, as every window of the session sees
# every card.
#
#   camtune_use_hotplug_session(<test>)   # <test> as registered, "win_" prefix included
#
# The test then runs under scripts/wine/wine-run in that session, with
# CAMTUNE_HOTPLUG_STATE naming the session's folder (see README.md there).
set(CAMTUNE_HOTPLUG_STATE ${CMAKE_BINARY_DIR}/hotplug)
set(CAMTUNE_HOTPLUG_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

if(CMAKE_CROSSCOMPILING AND CAMTUNE_TEST_PREFIX STREQUAL win_)
  add_test(NAME win_hotplug_session_start
           COMMAND ${CAMTUNE_HOTPLUG_SCRIPTS}/hotplug-session start ${CMAKE_BINARY_DIR})
  add_test(NAME win_hotplug_session_stop
           COMMAND ${CAMTUNE_HOTPLUG_SCRIPTS}/hotplug-session stop ${CMAKE_BINARY_DIR})
  # A fresh prefix takes a while to make on a busy machine.
  set_tests_properties(win_hotplug_session_start PROPERTIES
    FIXTURES_SETUP hotplug_session RESOURCE_LOCK hotplug_session TIMEOUT 600)
  set_tests_properties(win_hotplug_session_stop PROPERTIES
    FIXTURES_CLEANUP hotplug_session RESOURCE_LOCK hotplug_session TIMEOUT 120)
endif()

function(camtune_use_hotplug_session test)
  # The registration's timeout stays; wine-run's watchdog goes off just before it.
  get_test_property(${test} TIMEOUT timeout)
  if(NOT timeout)
    set(timeout ${CAMTUNE_WINE_TEST_TIMEOUT})
  endif()
  math(EXPR watchdog "${timeout} - 10")
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED hotplug_session
    RESOURCE_LOCK hotplug_session
    TIMEOUT ${timeout}
    ENVIRONMENT "CAMTUNE_BUILD_DIR=${CAMTUNE_HOTPLUG_STATE};CAMTUNE_HOTPLUG_STATE=${CAMTUNE_HOTPLUG_STATE};CAMTUNE_WINE_WATCHDOG=${watchdog}")
endfunction()
