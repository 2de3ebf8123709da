# cmake -DTEMPLATE=<html> -DOUTPUT=<html> -DPARTS=<file|file...> -P inline.cmake
#
# Puts each part's text where the template says {{<part's file name>}}, so the
# page is one file: a page opened from disk may not fetch anything beside it.
file(READ "${TEMPLATE}" page)
string(REPLACE "|" ";" PARTS "${PARTS}")

# Every place in the template must get a part and every part a place.
set(unfilled "${page}")
foreach(part IN LISTS PARTS)
  get_filename_component(name "${part}" NAME)
  string(FIND "${unfilled}" "{{${name}}}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the page template has no place for ${name}")
  endif()
  string(REPLACE "{{${name}}}" "" unfilled "${unfilled}")
endforeach()
string(REGEX MATCH "{{[^}]*}}" left "${unfilled}")
if(left)
  message(FATAL_ERROR "the page template asks for ${left}, which was not given")
endif()

foreach(part IN LISTS PARTS)
  get_filename_component(name "${part}" NAME)
  file(READ "${part}" text)
  # An inline script ends at the first "</script" whatever the quotes around it.
  string(FIND "${text}" "</script" closes_script)
  if(NOT closes_script EQUAL -1)
    message(FATAL_ERROR "${name} contains </script and cannot be inlined")
  endif()
  string(REPLACE "{{${name}}}" "${text}" page "${page}")
endforeach()
file(WRITE "${OUTPUT}" "${page}")
