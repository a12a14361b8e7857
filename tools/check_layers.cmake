# Refuses an include that points up or sideways between the module's layers
# (run by the build: cmake -DROOT=<checkout> -DSTAMP=<file> -P check_layers.cmake).
#
#   data/                       data/
#   platform/                   platform/ data/
#   core/ session/              + core/ session/
#   <folder>/rules/ webhooks/   + <folder>/rules/ webhooks/   (no widgets)
#   framework/                  + framework/
#   screens, bridge/            anything of the module
# and order/ never includes scheduling/ (the list opens the order form, not
# the other way round). Below the framework no Qt widget or printing header
# may be named either.
cmake_minimum_required(VERSION 3.25)

set(module_dirs data platform core session webhooks framework)
file(GLOB top LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
set(skip host tests bench db tools translations .ci .git)
set(folders)
foreach(d ${top})
  if(IS_DIRECTORY ${ROOT}/${d} AND NOT d IN_LIST skip AND NOT d MATCHES "^build")
    list(APPEND folders ${d})
  endif()
endforeach()

set(files)
foreach(d ${folders})
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${d}/*.cpp ${ROOT}/${d}/*.h)
  list(APPEND files ${found})
endforeach()

# The layer of a file or of an included path: 0 data, 1 platform, 2 core,
# 3 rules, 4 framework, 5 screens.
function(layer_of path out)
  if(path MATCHES "^data/")
    set(l 0)
  elseif(path MATCHES "^platform/")
    set(l 1)
  elseif(path MATCHES "^(core|session)/")
    set(l 2)
  elseif(path MATCHES "^[^/]+/rules/" OR path MATCHES "^webhooks/")
    set(l 3)
  elseif(path MATCHES "^framework/")
    set(l 4)
  else()
    set(l 5)
  endif()
  set(${out} ${l} PARENT_SCOPE)
endfunction()

set(errors)
foreach(f ${files})
  layer_of(${f} from)
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(inc ${CMAKE_MATCH_1})
      string(REGEX MATCH "^[^/]+" inc_top "${inc}")
      if(NOT inc_top IN_LIST folders)
        continue()  # generated or local headers
      endif()
      layer_of(${inc} to)
      if(to GREATER from)
        list(APPEND errors "${f}: includes ${inc} from a higher layer")
      elseif(from EQUAL 0 AND NOT inc MATCHES "^data/")
        list(APPEND errors "${f}: data/ includes ${inc}")
      endif()
      if(f MATCHES "^order/" AND inc MATCHES "^scheduling/")
        list(APPEND errors "${f}: order/ includes ${inc} (the list opens the order form, not the other way round)")
      endif()
    elseif(from LESS 4 AND line MATCHES "#[ \t]*include[ \t]*<(Qt(Widgets|PrintSupport)/[^>]*)>")
      list(APPEND errors "${f}: a layer without widgets includes <${CMAKE_MATCH_1}>")
    elseif(from LESS 2 AND line MATCHES "#[ \t]*include[ \t]*<(QtGui/[^>]*)>")
      list(APPEND errors "${f}: data/ and platform/ use Qt Core only, not <${CMAKE_MATCH_1}>")
    endif()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
file(TOUCH ${STAMP})
